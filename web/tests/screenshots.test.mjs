// screenshots.test.mjs: every level in the browser, saved and compared with the native window's.
// SPDX-License-Identifier: GPL-2.0-or-later
//
// Saves web-level0..5.png, web-phone-level0..5.png (390 × 844) and web-level1-scale2.png at
// (in Firefox and WebKit web-firefox-… and web-webkit-…)
// device scale 2 into $CINCO_WEB_SCREENSHOTS (web/test: build-web/screenshots; `web/test
// --screenshots` writes docs/screenshots) and reports the mean difference from
// docs/screenshots/level0..5.png and level1-scale2.png, taken by tools/screenshots from the Qt
// window.
import assert from 'node:assert/strict';
import {mkdirSync, readFileSync, writeFileSync} from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {kWindow, windowRect} from './design.mjs';
import {kPhones} from './harness.mjs';
import {Game} from './play.mjs';
import {decodePng, difference} from './pixels.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const kNative = path.resolve(here, '../../docs/screenshots');
const kOut = process.env.CINCO_WEB_SCREENSHOTS || path.resolve(here, '../../build-web/screenshots');
// The start of each file's name: Chromium's are the site's own screenshots.
const named = (t) => (t.engine.name === 'chromium' ? 'web' : `web-${t.engine.name}`);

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
function scoreInk(image) {
  const r = windowRect('lbl_score');
  let best = null;
  for (let y = r.top; y < r.top + 25; ++y)
    for (let x = r.left; x < r.left + 40; ++x) {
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

export const tests = {
  async 'every level looks like the native window'(t) {
    const page = await t.open({viewport: {width: 715, height: 661}});
    await page.evaluate(() => document.fonts.ready);
    const game = await new Game(page).start();
    mkdirSync(kOut, {recursive: true});
    const report = [];
    const shot = async (level) => {
      await page.mouse.move(0, 0); // no colour of the pointer in the picture
      const png = await page.screenshot({clip: {x: 0, y: 0, width: 715, height: 661}});
      writeFileSync(path.join(kOut, `${named(t)}-level${level}.png`), png);
      const web = await decodePng(page, png);
      const native = await decodePng(page, readFileSync(path.join(kNative, `level${level}.png`)));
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
      report.push(`level ${level}: mean difference ${d.mean.toFixed(2)} of 255, ` +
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
    const line = `level 1 at scale 2: mean difference ${d.mean.toFixed(2)} of 255, ` +
      `${(100 * d.changedShare).toFixed(1)} % of pixels clearly different`;
    t.note(line);
    assert.ok(d.mean < 12 && d.changedShare < 0.08, line);
  },

  async 'every level on a phone, upright'(t) {
    const page = await t.open({...kPhones.tall, deviceScaleFactor: 1});
    await page.evaluate(() => document.fonts.ready);
    const game = await new Game(page, {phone: true}).start();
    mkdirSync(kOut, {recursive: true});
    await winningGame(game, async (level) => {
      await page.evaluate(() => Promise.all([...document.images].filter((i) => i.checkVisibility())
        .map((i) => i.decode())));
      writeFileSync(path.join(kOut, `${named(t)}-phone-level${level}.png`), await page.screenshot());
    });
    t.note(`phone screenshots in ${kOut}`);
  },
};
