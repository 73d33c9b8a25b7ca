// screenshots.test.mjs: every level in the browser, saved and compared with the native window's.
// SPDX-License-Identifier: GPL-2.0-or-later
//
// Saves web-level0..5.png, web-phone-level0..5.png (390 × 844) and web-level1-scale2.png at
// device scale 2 (in Firefox and WebKit web-firefox-… and web-webkit-…) into
// $CINCO_WEB_SCREENSHOTS (web/test: build-web/screenshots; `web/test --screenshots` writes
// docs/screenshots) and compares them: the window's with docs/screenshots/level0..5.png and
// level1-scale2.png, taken by tools/screenshots from the Qt window; the phone's with the
// site's own, docs/screenshots/web-phone-level0..5.png (WebKit's, 447 wide, with
// web-webkit-phone-level0..5.png).
import assert from 'node:assert/strict';
import {mkdirSync, readFileSync, writeFileSync} from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {kLanguages, kWindow, windowRect} from './design.mjs';
import {kPhones} from './harness.mjs';
import {Game} from './play.mjs';
import {decodePng, difference} from './pixels.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const kNative = path.resolve(here, '../../docs/screenshots');
const kOut = process.env.CINCO_WEB_SCREENSHOTS || path.resolve(here, '../../build-web/screenshots');
// The start of each file's name: Chromium's are the site's own screenshots.
const named = (t) => (t.engine.name === 'chromium' ? 'web' : `web-${t.engine.name}`);

// Until the screen the rules made is painted: WebKit's screenshot may show the frame before.
const painted = (page) =>
  page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));

// The game tools/screenshots plays, the winning one, with a shot of every screen.
async function winningGame(game, shot) {
  await shot(0);
  await game.click('Button3');
  await shot(1);
  await game.click('Button2');
  await game.click('CheckBox2');
  await game.click('CheckBox5');
  await shot(2);
  await game.click('btnOk');
  await game.click('CheckBox5');
  await shot(3);
  await game.click('btnOk');
  await game.click('CheckBox1');
  await shot(4);
  await game.click('btnOk');
  await shot(5);
}

// The parts of the window a fault can hide in while the whole barely changes: each
// answer control and the score shown, and the four corners the rounded shape cuts.
// A check box's region is its square alone, where a tick is a large share of it.
function regionsOf(screen) {
  const regions = [];
  for (const [name, c] of Object.entries(screen.controls)) {
    if (!c.visible || !/^(Button\d|CheckBox\d|btnOk|btn_sair)$/.test(name))
      continue;
    const r = windowRect(name);
    regions.push([name, name.startsWith('CheckBox') ? {left: r.left, top: r.top, width: 16, height: 17} : r]);
  }
  const side = 16;
  for (const [x, y] of [[0, 0], [kWindow.width - side, 0], [0, kWindow.height - side],
    [kWindow.width - side, kWindow.height - side]])
    regions.push([`corner ${x},${y}`, {left: x, top: y, width: side, height: side}]);
  return regions;
}

// The colour of the score's strokes: the darkest pixel of its first digits, which
// lies wholly inside a stem at 21 px.
function scoreInk(image, r = {...windowRect('lbl_score'), width: 40, height: 25}) {
  let best = null;
  for (let y = Math.round(r.top); y < Math.round(r.top + r.height); ++y)
    for (let x = Math.round(r.left); x < Math.round(r.left + r.width); ++x) {
      const i = (y * image.width + x) * 4;
      const p = [image.data[i], image.data[i + 1], image.data[i + 2]];
      if (!best || p[0] + p[1] + p[2] < best[0] + best[1] + best[2])
        best = p;
    }
  return best;
}

// What each engine's screens really differ from the window's by, over the six
// levels of the winning game, with about a fifth to spare (measured: Chromium
// 3.70 and 2.2 %, Firefox 3.75 and 2.2 %, WebKit 5.64 and 3.7 %; a control's
// region at most 23.9 (a box's square: its place differs by a pixel), WebKit's focused
// button aside; the score's ink 0 apart).
const kLimits = {
  chromium: {mean: 4.5, share: 0.027}, firefox: {mean: 4.5, share: 0.027}, webkit: {mean: 6.8, share: 0.045},
};
const kRegionLimit = 30, kInkLimit = 8;
// On a phone, against the site's screenshots: Chromium and WebKit draw their own to the
// pixel but for the tapped button's look (measured 0.56 and 1.4 % at most), Firefox
// differs from Chromium's by at most 2.90 and 2.8 %; a control's region by 0.9 at most,
// the tapped button aside.
const kPhoneLimits = {
  chromium: {mean: 0.8, share: 0.018, region: 5}, firefox: {mean: 3.5, share: 0.034, region: 5},
  webkit: {mean: 0.8, share: 0.018, region: 5},
};

// The winning game's screens `levels` on the page in `language`, each saved and held to
// the native window's in that language (level3.png, level3-en.png).
async function windowShots(t, language, levels) {
  const page = await t.open({url: new URL(kLanguages[language].page, t.site).href,
    viewport: {width: 715, height: 661}});
  await page.evaluate(() => document.fonts.ready);
  const game = await new Game(page).start();
  mkdirSync(kOut, {recursive: true});
  const report = [];
  const suffix = language === 'pt' ? '' : `-${language}`;
  const shot = async (level) => {
    if (!levels.includes(level))
      return;
    await page.mouse.move(0, 0); // no colour of the pointer in the picture
    await painted(page);
    const png = await page.screenshot({clip: {x: 0, y: 0, width: 715, height: 661}});
    writeFileSync(path.join(kOut, `${named(t)}-level${level}${suffix}.png`), png);
    const web = await decodePng(page, png);
    const native = await decodePng(page, readFileSync(path.join(kNative, `level${level}${suffix}.png`)));
    const d = difference(web, native);
    let worst = ['', {mean: 0}];
    const faults = [];
    for (const [name, region] of regionsOf(game.rules.screen())) {
      // WebKit gives a button no focus when it is clicked; the window does (and draws it so).
      if (t.engine.name === 'webkit' && name === game.steps.at(-1) && !name.startsWith('CheckBox'))
        continue;
      const r = difference(web, native, region);
      if (r.mean > worst[1].mean)
        worst = [name, r];
      if (r.mean > kRegionLimit)
        faults.push(`${name} differs by ${r.mean.toFixed(1)}`);
    }
    const ink = [scoreInk(web), scoreInk(native)];
    const inkApart = Math.max(...[0, 1, 2].map((c) => Math.abs(ink[0][c] - ink[1][c])));
    if (inkApart > kInkLimit)
      faults.push(`the score's ink ${ink[0]} against the window's ${ink[1]}`);
    report.push(`${language}, level ${level}: mean difference ${d.mean.toFixed(2)} of 255, ` +
      `${(100 * d.changedShare).toFixed(1)} % of pixels clearly different; ` +
      `most in a control or corner: ${worst[0]} ${worst[1].mean.toFixed(1)}; score's ink ${inkApart} apart`);
    const limit = kLimits[t.engine.name];
    if (d.mean >= limit.mean || d.changedShare >= limit.share)
      faults.push('the whole window differs more than it does');
    assert.deepEqual(faults, [], report.at(-1));
  };
  await winningGame(game, shot);
  for (const line of report)
    t.note(line);
  t.note(`screenshots in ${kOut}`);
}

export const tests = {
  async 'every level looks like the native window; in Chromium, the English ones too'(t) {
    await windowShots(t, 'pt', [0, 1, 2, 3, 4, 5]);
    // The English shares the rest: the screens the window has in English, in Chromium.
    if (t.engine.name === 'chromium')
      await windowShots(t, 'en', [3, 5]);
  },

  async 'at device scale 2 the second puzzle looks like the native window at scale factor 2'(t) {
    t.needs(['chromium', 'firefox'], 'WebKitGTK\'s WebDriver has no device scale');
    const page = await t.open({viewport: {width: 715, height: 661}, deviceScaleFactor: 2});
    await page.evaluate(() => document.fonts.ready);
    const game = await new Game(page).start();
    await game.click('Button3');
    await page.evaluate(() => document.querySelector('#img_lv1 img').decode());
    await page.mouse.move(0, 0);
    mkdirSync(kOut, {recursive: true});
    const png = await page.screenshot({clip: {x: 0, y: 0, width: 715, height: 661}, scale: 'device'});
    writeFileSync(path.join(kOut, `${named(t)}-level1-scale2.png`), png);
    const web = await decodePng(page, png);
    const native = await decodePng(page, readFileSync(path.join(kNative, 'level1-scale2.png')));
    assert.deepEqual([web.width, web.height], [1430, 1322]);
    const d = difference(web, native);
    const faults = [];
    let worst = ['', 0];
    for (const [name, r] of regionsOf(game.rules.screen())) {
      const mean = difference(web, native, {left: 2 * r.left, top: 2 * r.top, width: 2 * r.width,
        height: 2 * r.height}).mean;
      if (mean > worst[1])
        worst = [name, mean];
      if (mean > kRegionLimit)
        faults.push(`${name} differs by ${mean.toFixed(1)}`);
    }
    const line = `level 1 at scale 2: mean difference ${d.mean.toFixed(2)} of 255, ` +
      `${(100 * d.changedShare).toFixed(1)} % of pixels clearly different; most in a control or corner: ` +
      `${worst[0]} ${worst[1].toFixed(1)}`;
    t.note(line);
    // Measured: Chromium 6.62 and 4.2 %, Firefox 6.30 and 4.0 %.
    if (d.mean >= 8 || d.changedShare >= 0.05)
      faults.push('the whole window differs more than it does');
    assert.deepEqual(faults, [], line);
  },

  // Compared with the site's own phone screenshots (Chromium's, committed in docs/screenshots:
  // `web/test --screenshots` renews them); WebKit's, whose window is wider here, with its own.
  async 'every level on a phone, upright, as the site\'s screenshots show it'(t) {
    const page = await t.open({...kPhones.tall, deviceScaleFactor: 1});
    await page.evaluate(() => document.fonts.ready);
    const game = await new Game(page, {phone: true}).start();
    mkdirSync(kOut, {recursive: true});
    const reference = t.engine.name === 'webkit' ? 'web-webkit' : 'web';
    const limit = kPhoneLimits[t.engine.name];
    const report = [];
    await winningGame(game, async (level) => {
      const shown = await page.evaluate(async () => {
        await Promise.all([...document.images].filter((i) => i.checkVisibility()).map((i) => i.decode()));
        const out = {};
        for (const el of document.querySelectorAll('#Form1 .control'))
          if (el.checkVisibility()) {
            const r = (el.querySelector('input') || el).getBoundingClientRect();
            out[el.id] = {left: Math.round(r.left), top: Math.round(r.top), width: Math.round(r.width),
              height: Math.round(r.height)};
          }
        return out;
      });
      await painted(page);
      const png = await page.screenshot();
      writeFileSync(path.join(kOut, `${named(t)}-phone-level${level}.png`), png);
      const web = await decodePng(page, png);
      const want = await decodePng(page, readFileSync(path.join(kNative, `${reference}-phone-level${level}.png`)));
      const d = difference(web, want);
      const faults = [];
      let worst = ['', 0];
      for (const [name, region] of Object.entries(shown)) {
        if (!/^(Button\d|CheckBox\d|btnOk|btn_sair)$/.test(name))
          continue;
        // A tapped button's look right after the tap (focused, under the finger or
        // neither) differs between engines and between runs of one.
        if (name === game.steps.at(-1) && !name.startsWith('CheckBox'))
          continue;
        const r = difference(web, want, region).mean;
        if (r > worst[1])
          worst = [name, r];
        if (r > limit.region)
          faults.push(`${name} differs by ${r.toFixed(1)}`);
      }
      const score = {...shown.lbl_score, width: Math.min(40, shown.lbl_score.width)};
      const ink = [scoreInk(web, score), scoreInk(want, score)];
      const inkApart = Math.max(...[0, 1, 2].map((c) => Math.abs(ink[0][c] - ink[1][c])));
      if (inkApart > kInkLimit)
        faults.push(`the score's ink ${ink[0]} against ${ink[1]}`);
      if (d.mean >= limit.mean || d.changedShare >= limit.share)
        faults.push('the whole screen differs more than it does');
      report.push(`level ${level}: mean difference ${d.mean.toFixed(2)}, ` +
        `${(100 * d.changedShare).toFixed(1)} % clearly different; most in a control: ` +
        `${worst[0]} ${worst[1].toFixed(1)}; score's ink ${inkApart} apart`);
      assert.deepEqual(faults, [], report.at(-1));
    });
    for (const line of report)
      t.note(line);
    t.note(`phone screenshots in ${kOut}, compared with ${reference}-phone-level0..5.png`);
  },
};
