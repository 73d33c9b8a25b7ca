// sair.test.mjs: Sair ends the game as far as a page can, at every screen, and a new game can begin.
// SPDX-License-Identifier: GPL-2.0-or-later
import assert from 'node:assert/strict';
import {mark, newDocument} from './harness.mjs';
import {Game} from './play.mjs';

// Wrong answers enough to reach each screen.
const kTo = [[], ['Button1'], ['Button1', 'Button1'], ['Button1', 'Button1', 'btnOk'],
  ['Button1', 'Button1', 'btnOk', 'btnOk'], ['Button1', 'Button1', 'btnOk', 'btnOk', 'btnOk']];

export const tests = {
  async 'Sair at every screen ends the game; "Jogar de novo" starts a new one'(t) {
    const page = await t.open();
    for (const [level, answers] of kTo.entries()) {
      const game = await new Game(page).start();
      for (const a of answers)
        await game.click(a);
      assert.equal(game.rules.lvl, level);
      await game.click('btn_sair');
      const end = await page.evaluate(() => ({
        form: document.getElementById('Form1').checkVisibility(),
        text: document.getElementById('fim').innerText,
        focus: document.activeElement.id,
      }));
      assert.equal(end.form, false, 'the game area is gone');
      assert.match(end.text, /O jogo terminou\./);
      assert.equal(end.focus, 'fim');
      // Clicks where the controls were do nothing.
      await game.click('Button3');
      assert.equal(await page.locator('#fim a[href="index.html"]').innerText(), 'Jogar de novo');
      await mark(page);
      await page.locator('#fim a[href="index.html"]').click();
      await newDocument(page, 'Jogar de novo');
      assert.match(page.url(), /\/jogos\/cinco-pistas\/index\.html$/);
    }
    const again = await new Game(page).start();
    await again.click('Button3');
    assert.equal(again.rules.score, 20);
  },
};
