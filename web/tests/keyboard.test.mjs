// keyboard.test.mjs: the game by keyboard alone: the tab order, Space and Enter, where the focus goes and its mark.
// SPDX-License-Identifier: GPL-2.0-or-later
import assert from 'node:assert/strict';
import {control, kColours, kFocusMark, kTabOrder} from './design.mjs';
import {clickAt, kPhones, readScreen} from './harness.mjs';
import {Game} from './play.mjs';
import {decodePng} from './pixels.mjs';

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

// The focus mark round `name` as the screen shows it: the control's box and its caption's
// text where it has one, in page pixels, and whether it is a button; the screenshot round it (`clip`, in page pixels, taken
// at `scale` screen pixels a page pixel); the screen pixels of the mark's ink in it; the
// colour in the middle of the control's left end (a button's face there).
async function markOn(page, name) {
  const at = await page.evaluate((name) => {
    const el = document.getElementById(name), caption = el.querySelector('.caption');
    const edges = (r) => ({left: r.left, top: r.top, right: r.right, bottom: r.bottom});
    const range = document.createRange();
    range.selectNodeContents(caption ?? el);
    return {control: edges(el.getBoundingClientRect()), text: caption ? edges(range.getBoundingClientRect()) : null,
      button: el.tagName === 'BUTTON'};
  }, name);
  // Once the screen is painted: WebKit's screenshot may show the frame before.
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  const c = at.control, round = 4;
  const clip = at.clip = {x: Math.floor(c.left) - round, y: Math.floor(c.top) - round};
  clip.width = Math.ceil(c.right) + round - clip.x;
  clip.height = Math.ceil(c.bottom) + round - clip.y;
  const shot = await decodePng(page, await page.screenshot({clip}));
  const scale = at.scale = shot.width / clip.width;
  const ink = kFocusMark.ink.match(/\w\w/g).map((h) => parseInt(h, 16));
  const colour = (x, y) => [0, 1, 2].map((k) => shot.data[(y * shot.width + x) * 4 + k]);
  at.ink = [];
  for (let y = 0; y < shot.height; ++y)
    for (let x = 0; x < shot.width; ++x)
      if (colour(x, y).every((v, k) => Math.abs(v - ink[k]) <= 8))
        at.ink.push([x, y]);
  const middle = colour(Math.round((c.left + 4 - clip.x) * scale), Math.round(((c.top + c.bottom) / 2 - clip.y) * scale));
  at.face = '#' + middle.map((v) => v.toString(16).padStart(2, '0')).join('').toUpperCase();
  return at;
}

// What is wrong with the mark `m` on `name` while the keyboard's focus is there (`keyboard`) or
// a click's: a box's caption is ringed by a line whose outer edge lies the margins out from
// its text, inside the box; nothing else shows the mark, a button shows its focused face.
function markFaults(name, m, keyboard) {
  const {control: c, clip, scale} = m;
  const outside = m.ink.filter(([x, y]) => {
    const [px, py] = [clip.x + (x + 0.5) / scale, clip.y + (y + 0.5) / scale];
    return px < c.left || px > c.right || py < c.top || py > c.bottom;
  });
  const faults = outside.length ? [`${name}: ${outside.length} pixels of the mark outside the control`] : [];
  if (m.button)
    return m.face === kColours.buttonFocused ? faults : [...faults, `${name}: face ${m.face} while focused`];
  if (!keyboard || !control(name).marksFocus)
    return m.ink.length ? [...faults, `${name}: ${m.ink.length} pixels of a mark`] : faults;
  if (!m.ink.length)
    return [...faults, `${name}: no mark`];
  // In screen pixels, the mark's outermost ones.
  const xs = m.ink.map(([x]) => x), ys = m.ink.map(([, y]) => y);
  const ring = {left: Math.min(...xs), top: Math.min(...ys), right: Math.max(...xs) + 1, bottom: Math.max(...ys) + 1};
  const t = m.text, {marginX: x, marginY: y, width} = kFocusMark;
  const want = {left: Math.max(t.left - x, c.left), top: Math.max(t.top - y, c.top),
    right: Math.min(t.right + x, c.right), bottom: Math.min(t.bottom + y, c.bottom)};
  const got = {left: clip.x + ring.left / scale, top: clip.y + ring.top / scale,
    right: clip.x + ring.right / scale, bottom: clip.y + ring.bottom / scale};
  // The line lies on whole pixels: each edge within half a pixel of the text's grown box.
  for (const edge of Object.keys(want))
    if (Math.abs(got[edge] - want[edge]) > 0.5)
      faults.push(`${name}: the mark's ${edge} edge at ${got[edge].toFixed(2)}, not ${want[edge].toFixed(2)}`);
  // A line `width` wide along each edge, to half a pixel, dotted: a third of each edge at least.
  const line = (width + 0.5) * scale, sides = {left: 0, top: 0, right: 0, bottom: 0};
  for (const [px, py] of m.ink) {
    const [cx, cy] = [px + 0.5, py + 0.5];
    const on = {left: cx < ring.left + line, top: cy < ring.top + line,
      right: cx > ring.right - line, bottom: cy > ring.bottom - line};
    if (!Object.values(on).some(Boolean))
      faults.push(`${name}: a pixel of the mark at ${clip.x + px / scale}, ${clip.y + py / scale}, inside its line`);
    for (const side of Object.keys(on))
      sides[side] += on[side] ? 1 : 0;
  }
  for (const [side, pixels] of Object.entries(sides)) {
    const along = side === 'left' || side === 'right' ? ring.bottom - ring.top : ring.right - ring.left;
    if (pixels < along * width * scale / 3)
      faults.push(`${name}: the mark's ${side} line has ${pixels} pixels of ${along * width * scale}`);
  }
  return faults;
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

  async 'Enter presses the focused button on key down, once however long it is held, and never a box'(t) {
    const page = await t.open();
    const game = await new Game(page).start();
    // A button of the first level; a box of the third, after a click on the second's.
    for (const [name, presses, before] of [['Button3', true, []], ['CheckBox1', false, ['Button2']]]) {
      for (const click of before)
        await game.click(click);
      await page.focus(name.startsWith('CheckBox') ? `#${name} input` : `#${name}`);
      game.steps.push(`Enter held on ${name}`);
      await page.keyboard.down('Enter');
      if (presses)
        game.rules.click(name);
      await game.check();
      await page.keyboard.down('Enter'); // the key repeats
      await game.check();
      await page.keyboard.up('Enter');
      await game.check();
    }
  },

  async 'the focus mark: Tab rings a box\'s caption, the margins out from its text; a button shows its face; a click, no mark'(t) {
    const faults = [];
    for (const [layout, options] of [['window', {}], ['phone', kPhones.tall]]) {
      const page = await t.open(options);
      // WebKitGTK's window here takes the keyboard's focus at its first size alone.
      if (t.engine.name === 'webkit' && !await page.evaluate(() => document.hasFocus())) {
        t.note(`not on the ${layout}: MiniBrowser's window has no keyboard focus at that size`);
        continue;
      }
      const game = await new Game(page, {phone: layout === 'phone'}).start();
      await game.click('Button1');
      await game.click('Button1');
      // From the game area along the tab chain, each control of the boxes' level in its turn.
      await page.focus('#Form1');
      const shown = (await readScreen(page)).controls;
      for (const name of kTabOrder.filter((n) => shown[n].visible)) {
        await page.keyboard.press('Tab');
        assert.equal(await focusOf(page), name, `${layout}: Tab`);
        faults.push(...markFaults(name, await markOn(page, name), true).map((f) => `${layout}, by Tab: ${f}`));
      }
      for (const name of ['CheckBox1', 'CheckBox4']) {
        await game.click(name);
        faults.push(...markFaults(name, await markOn(page, name), false).map((f) => `${layout}, by a click: ${f}`));
      }
      await page.context().close();
    }
    assert.deepEqual(faults, []);
  },

  async 'Sair by keyboard ends the game'(t) {
    const page = await t.open();
    const game = await new Game(page).start();
    await press(game, 'Button1');
    const screen = await press(game, 'btn_sair', 'Enter');
    assert.equal(screen.focus, 'fim');
  },
};
