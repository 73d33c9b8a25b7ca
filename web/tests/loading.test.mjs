// loading.test.mjs: taps and keys at every moment of the load reach the rules, in order, once each.
// SPDX-License-Identifier: GPL-2.0-or-later
//
// The first screen is painted before the game's script has come: what the player
// does then is kept, and once the game is ready the screen shows the rules' state
// after all of it, as if it had come after the load.
import assert from 'node:assert/strict';
import {kPhones, ready, readScreen} from './harness.mjs';
import {Game} from './play.mjs';

// What the player does, in order: `tap NAME`, or `KEY NAME` for a key pressed on
// the focused control; each also goes to the rules when it would press it.
async function act(page, game, steps) {
  for (const step of steps) {
    const [how, name] = step.split(' ');
    game.steps.push(step);
    if (how === 'tap') {
      await page.tap(`#${name}`);
      game.rules.click(name);
    } else if (how === 'hold') { // Enter held down: the key repeats
      await page.focus(`#${name}`);
      await page.keyboard.down('Enter');
      await page.keyboard.down('Enter');
      await page.keyboard.up('Enter');
      game.rules.click(name);
    } else {
      await page.focus(name.startsWith('CheckBox') ? `#${name} input` : `#${name}`);
      await page.keyboard.press(how);
      if (how === 'Space' || !name.startsWith('CheckBox'))
        game.rules.click(name);
    }
  }
}

// File held back, when the input comes, and the input. Button1 three times: the
// third finds it hidden by the second, and is not applied.
const kMoments = {
  'before the script is asked for': {file: 'cinco.js', early: true,
    steps: ['tap Button3', 'tap Button2']},
  'while the script loads': {file: 'cinco.js', steps: ['tap Button1', 'Enter Button1', 'Space Button1']},
  'while the program compiles, a held Enter': {file: 'cinco.wasm', steps: ['hold Button3', 'tap Button3']},
  'before the script, then Sair': {file: 'cinco.js', steps: ['tap Button3', 'tap btn_sair', 'tap Button2']},
};

export const tests = {
  async 'input before the game is ready ends in the rules\' screen'(t) {
    for (const [moment, {file, early, steps}] of Object.entries(kMoments)) {
      const hold = t.holdBack(file);
      const page = await t.open({...kPhones.tall, wait: false, waitUntil: early ? 'domcontentloaded' : 'load'});
      const game = new Game(page, {phone: true});
      if (!early)
        await hold.asked;
      await act(page, game, steps);
      // Nothing has changed on screen yet: the game is not there.
      const before = await readScreen(page);
      assert.equal(before.controls.lbl_score.caption, '000', moment);
      hold.release();
      await ready(page);
      game.steps.push('(ready)');
      await game.start().catch((e) => {
        e.message = `${moment}: ${e.message}`;
        throw e;
      });
      await page.waitForTimeout(100); // the tasks after ready change nothing
      await game.check();
      // And the game goes on from there.
      if (!game.rules.ended) {
        await game.click(game.rules.lvl < 2 ? 'Button4' : 'btnOk');
        assert.ok(game.rules.lvl >= 1, moment);
      }
    }
  },

  async 'a tap in the task right after ready is applied once, and stays'(t) {
    const page = await t.open({...kPhones.tall, wait: false, prepare: (page) => page.addInitScript(() => {
      // As soon as the page says it is ready: "Verde".
      new MutationObserver((changes, observer) => {
        if (document.getElementById('Form1')?.hasAttribute('data-ready')) {
          observer.disconnect();
          document.getElementById('Button3').click();
        }
      }).observe(document, {subtree: true, attributes: true, attributeFilter: ['data-ready']});
    })});
    await ready(page);
    await page.waitForTimeout(200);
    const game = new Game(page, {phone: true});
    game.rules.click('Button3');
    await game.start();
    await game.click('Button3');
    assert.deepEqual([game.rules.lvl, game.rules.score], [2, 20]);
  },

  async 'ticks kept before the game is ready: each change once, in order'(t) {
    // A box shown at the start (as a restored page might): the browser ticks it
    // itself before the game exists, and its rule must see every change.
    const hold = t.holdBack('cinco.js');
    const page = await t.open({...kPhones.tall, wait: false});
    await hold.asked;
    const game = new Game(page, {phone: true});
    await page.evaluate(() => { document.getElementById('CheckBox2').hidden = false; });
    game.rules.visible.add('CheckBox2');
    await act(page, game, ['tap CheckBox2', 'tap CheckBox2', 'Space CheckBox2', 'Enter CheckBox2']);
    assert.equal((await readScreen(page)).controls.CheckBox2.checked, true);
    hold.release();
    await ready(page);
    await game.start(); // lbl_debug shows the sum of the ticks: 2, not 2 - 2 + 2
    assert.equal((await readScreen(page)).controls.lbl_debug.caption, '2');
  },
};
