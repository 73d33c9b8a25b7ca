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
      report.push(`level ${level}: mean difference ${d.mean.toFixed(2)} of 255, ` +
        `${(100 * d.changedShare).toFixed(1)} % of pixels clearly different`);
      // The same picture, text and controls in the same places: far from a blank or shifted screen.
      assert.ok(d.mean < 12 && d.changedShare < 0.08, report.at(-1));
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
