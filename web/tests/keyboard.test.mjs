// keyboard.test.mjs: the game by keyboard alone: the tab order, Space and Enter, where the focus goes.
// SPDX-License-Identifier: GPL-2.0-or-later
import assert from 'node:assert/strict';
import {kTabOrder} from './design.mjs';
import {clickAt, readScreen} from './harness.mjs';
import {Game} from './play.mjs';

const focusOf = async (page) => (await readScreen(page)).focus;

// Tab, or Shift+Tab when `back`.
async function tab(page, back = false) {
  if (!back)
    return page.keyboard.press('Tab');
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
}

// Tabs until `name` has the focus (back with Shift+Tab when it lies behind, as a
// player would: the Tab that leaves the page goes to the browser's own bar, and in
// headless Firefox the page does not get the keys back), then presses `key` on it,
// in the page and the rules.
async function press(game, name, key = 'Space') {
  for (let i = 0, focus; i < kTabOrder.length + 2 && (focus = await focusOf(game.page)) !== name; ++i)
    await tab(game.page, kTabOrder.indexOf(focus) > kTabOrder.indexOf(name));
  assert.equal(await focusOf(game.page), name, `Tab never reaches ${name}`);
  const before = game.rules.lvl;
  game.steps.push(`${key} on ${name}`);
  await game.page.keyboard.press(key);
  if (key === 'Space' || !name.startsWith('CheckBox'))
    game.rules.click(name);
  const screen = await game.check();
  if (game.rules.lvl !== before) {
    // A change of level never leaves the focus on the exit button; a control
    // hidden by it gives the focus up to the game area.
    const kept = screen.controls[name].visible;
    assert.equal(screen.focus, kept ? name : 'Form1', `focus after ${key} on ${name}`);
  }
  return screen;
}

// The controls Tab visits from the start of the page, until it leaves the window.
async function tabWalk(page) {
  const walk = [];
  for (let i = 0; i < 20; ++i) {
    await page.keyboard.press('Tab');
    const focus = await focusOf(page);
    if (!focus || focus === 'Form1' || walk.includes(focus))
      break;
    walk.push(focus);
  }
  return walk;
}

export const tests = {
  async 'Tab walks the controls in the design order at every screen'(t) {
    const page = await t.open();
    assert.deepEqual(await tabWalk(page), ['btn_sair', 'Button1', 'Button2', 'Button3', 'Button4']);
    const game = await new Game(page).start();
    await game.click('Button1');
    // A click on the window's empty space hands the focus to the game area.
    await clickAt(page, 650, 400);
    assert.equal(await focusOf(page), 'Form1');
    assert.deepEqual(await tabWalk(page), ['btn_sair', 'Button1', 'Button2', 'Button3', 'Button4', 'Button5']);
    await game.click('Button5');
    await clickAt(page, 650, 400);
    assert.deepEqual(await tabWalk(page), kTabOrder.filter((n) => !n.startsWith('Button')));
  },

  async 'a whole game by keyboard: Space and Enter, to 191'(t) {
    const page = await t.open();
    const game = await new Game(page).start();
    await press(game, 'Button3');
    await press(game, 'Button2', 'Enter');
    await press(game, 'CheckBox2');
    await press(game, 'CheckBox5');
    await press(game, 'CheckBox1');
    await press(game, 'CheckBox1');
    await press(game, 'CheckBox4', 'Enter'); // Enter does not tick a box
    await press(game, 'btnOk');
    await press(game, 'CheckBox5');
    await press(game, 'btnOk', 'Enter');
    await press(game, 'CheckBox1');
    const end = await press(game, 'btnOk');
    assert.equal(end.controls.lbl_score.caption, '191\nCongratulations!');
    assert.equal(end.announced, 'Pontuação: 191. Congratulations!');
  },

  async 'a hidden control gives the focus to the game area: Tab starts again at Sair, Shift+Tab at the end'(t) {
    const page = await t.open();
    const game = await new Game(page).start();
    await press(game, 'Button2');
    assert.equal(await focusOf(page), 'Button2');
    await press(game, 'Button4', 'Enter');
    assert.equal(await focusOf(page), 'Form1');
    // Shift+Tab from the game area starts at the end of the tab chain.
    await page.keyboard.press('Shift+Tab');
    assert.equal(await focusOf(page), 'CheckBox4');
    await page.focus('#Form1');
    await page.keyboard.press('Tab');
    assert.equal(await focusOf(page), 'btn_sair');
    await page.keyboard.press('Tab');
    assert.equal(await focusOf(page), 'CheckBox1');
    await press(game, 'btnOk');
    assert.equal(await focusOf(page), 'btnOk');
  },

  async 'Enter presses the focused button on key down, once however long it is held'(t) {
    const page = await t.open();
    const game = await new Game(page).start();
    await page.focus('#Button3');
    await page.keyboard.down('Enter');
    game.rules.click('Button3');
    await game.check();
    await page.keyboard.down('Enter'); // the key repeats
    await game.check();
    await page.keyboard.up('Enter');
    await game.check();
  },

  async 'Sair by keyboard ends the game'(t) {
    const page = await t.open();
    const game = await new Game(page).start();
    await press(game, 'Button1');
    const screen = await press(game, 'btn_sair', 'Enter');
    assert.equal(screen.focus, 'fim');
  },
};
