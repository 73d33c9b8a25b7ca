// scaled.test.mjs: below 715 × 661 the game scales down whole and taps play it; from there up, 1:1.
// SPDX-License-Identifier: GPL-2.0-or-later
import assert from 'node:assert/strict';
import {windowBox} from './harness.mjs';
import {Game} from './play.mjs';

// A new window size takes effect at the next frame.
async function resize(page, width, height) {
  await page.setViewportSize({width, height});
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

async function pageFits(page) {
  return page.evaluate(() => ({
    scrolls: document.scrollingElement.scrollWidth > innerWidth ||
        document.scrollingElement.scrollHeight > innerHeight,
    transform: getComputedStyle(document.getElementById('Form1')).transform,
  }));
}

export const tests = {
  async 'at 360 × 640 the whole window fits, keeping its proportions, and taps play'(t) {
    const page = await t.open({viewport: {width: 360, height: 640}, hasTouch: true, isMobile: true});
    const box = await windowBox(page);
    const scale = Math.min(360 / 715, 640 / 661);
    assert.ok(Math.abs(box.width - 715 * scale) < 0.01 && Math.abs(box.height - 661 * scale) < 0.01,
      `window drawn at ${box.width} × ${box.height}`);
    const inside = box.x >= 0 && box.y >= 0 && box.x + box.width <= 360.01 && box.y + box.height <= 640.01;
    assert.ok(inside, `window at ${JSON.stringify(box)}`);
    assert.ok(Math.abs(box.x - (360 - box.width) / 2) <= 1 && Math.abs(box.y - (640 - box.height) / 2) <= 1,
      'centred');
    assert.equal((await pageFits(page)).scrolls, false);
    const game = await new Game(page).start();
    for (const name of ['Button3', 'Button2', 'CheckBox2', 'CheckBox5', 'btnOk', 'CheckBox5', 'btnOk',
      'CheckBox1', 'btnOk'])
      await game.click(name, {tap: true});
    assert.equal(game.rules.score, 191);
  },

  async 'from 715 × 661 up the window is drawn at exactly 1:1, centred'(t) {
    const page = await t.open({viewport: {width: 715, height: 661}});
    for (const [width, height] of [[715, 661], [1024, 768], [1920, 1080], [716, 900]]) {
      await resize(page, width, height);
      const box = await windowBox(page);
      assert.deepEqual(box, {x: Math.floor((width - 715) / 2), y: Math.floor((height - 661) / 2),
        width: 715, height: 661, scale: 1}, `${width} × ${height}`);
      assert.deepEqual(await pageFits(page), {scrolls: false, transform: 'none'});
    }
    // And back down: a narrow window scales again.
    await resize(page, 500, 661);
    assert.equal((await windowBox(page)).width, 500);
  },
};
