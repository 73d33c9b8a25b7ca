// restore.test.mjs: nothing a browser restores on its own (ticks on a reload, a page kept
// for back and forward, a scroll position) shows what the rules did not make.
// SPDX-License-Identifier: GPL-2.0-or-later
//
// Whatever brings the page back, it shows a new game: a reload is one, and so is a
// page the browser kept in its back-forward cache (it reloads itself when shown again).
import assert from 'node:assert/strict';
import {kPhones, mark, newDocument} from './harness.mjs';
import {Game} from './play.mjs';

// The answers that reach each level, and the ticks left on the way at levels 2 to 4.
const kTo = [[], ['Button3'], ['Button3', 'Button2'], ['Button3', 'Button2', 'btnOk'],
  ['Button3', 'Button2', 'btnOk', 'btnOk']];
const kTicks = {2: ['CheckBox1', 'CheckBox2'], 3: ['CheckBox3', 'CheckBox5', 'CheckBox4'], 4: ['CheckBox2']};

// Plays from the start to `level`, leaving that level's ticks set.
async function playTo(page, level, options) {
  const game = await new Game(page, options).start();
  for (const name of kTo[level])
    await game.click(name);
  for (const name of kTicks[level] ?? [])
    await game.click(name);
  return game;
}

// After the page came back: the screen is a new game's, and the same moves reach
// the same level with every box as the rules have it (no tick left over), and the
// answer is judged on what the player ticked then.
async function checkNewGame(page, level, what, options) {
  await newDocument(page, what);
  const game = await new Game(page, options).start().catch((e) => {
    e.message = `${what}: ${e.message}`;
    throw e;
  });
  for (const name of kTo[level])
    await game.click(name);
  if (level >= 2) {
    await game.click('btnOk');
    await game.check();
  }
  const scroll = await page.evaluate(() => [scrollX, scrollY]);
  return {game, scroll};
}

export const tests = {
  async 'a reload at every level, ticks set, shows a new game'(t) {
    const page = await t.open();
    for (let level = 0; level < kTo.length; ++level) {
      if (level > 0) {
        await mark(page);
        await page.goto(t.site);
        await newDocument(page, 'a new start');
      }
      await playTo(page, level);
      await mark(page);
      await page.reload();
      await checkNewGame(page, level, `reload at level ${level}`);
    }
  },

  async 'back and forward across the credits page show a new game, ticks and all'(t) {
    const page = await t.open();
    for (const level of [1, 2, 3]) {
      await playTo(page, level);
      await mark(page);
      await page.locator('#creditos').click();
      await page.waitForSelector('a[href^="licenses/"]');
      await page.goBack();
      await checkNewGame(page, level, `back from the credits at level ${level}`);
      // Forward to the credits and back once more.
      await mark(page);
      await page.goForward();
      await page.waitForSelector('a[href^="licenses/"]');
      await page.goBack();
      await checkNewGame(page, 0, `forward and back again after level ${level}`);
      await mark(page);
      await page.goto(t.site);
      await newDocument(page, 'a new start');
    }
  },

  async 'on a low screen, scrolled down, a reload starts at the top of a new game'(t) {
    // A phone on its side, so low that the level scrolls.
    const page = await t.open({...kPhones.side, viewport: {width: 500, height: 300}});
    await playTo(page, 3, {phone: true});
    await page.evaluate(() => scrollTo(0, document.scrollingElement.scrollHeight));
    assert.ok(await page.evaluate(() => scrollY) > 0, 'the level is taller than the screen');
    await mark(page);
    await page.reload();
    const {scroll} = await checkNewGame(page, 0, 'reload on a phone', {phone: true});
    assert.deepEqual(scroll, [0, 0], 'a new game begins at its question');
  },
};
