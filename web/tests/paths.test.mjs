// paths.test.mjs: all 32 ways of answering right and wrong, to the final score and verdict.
// SPDX-License-Identifier: GPL-2.0-or-later
import assert from 'node:assert/strict';
import {finalScoreLines, kLanguages, kRewards, kRightBoxes, kRightButton, kWrongBoxes} from './design.mjs';
import {kPhones, ready} from './harness.mjs';
import {Game} from './play.mjs';

const kWrongButtons = [['Button1', 'Button2', 'Button4'], ['Button1', 'Button3', 'Button4', 'Button5']];

// In the window by mouse, and on a phone by taps; half the paths on the English page,
// those the other screen plays in Portuguese.
const kScreens = {
  '': {open: {}, phone: false, english: 1},
  ' (phone, by taps)': {open: kPhones.tall, phone: true, english: 0},
};

export const tests = Object.fromEntries(Object.entries(kScreens).map(([suffix, screen]) => [
  `every right/wrong path gives its score and verdict${suffix}`,
  async (t) => {
    const page = await t.open(screen.open);
    for (let path = 0; path < 32; ++path) {
      const right = (level) => (path >> level & 1) === 1;
      const language = path % 2 === screen.english ? 'en' : 'pt';
      if (path > 0 || language !== 'pt') {
        await page.goto(new URL(kLanguages[language].page, t.site).href);
        await ready(page);
      }
      const game = await new Game(page, {phone: screen.phone}).start();
      for (const level of [0, 1])
        await game.click(right(level) ? kRightButton[level]
          : kWrongButtons[level][path % kWrongButtons[level].length]);
      for (const level of [2, 3, 4]) {
        for (const box of (right(level) ? kRightBoxes : kWrongBoxes)[level])
          await game.click(box);
        await game.click('btnOk');
      }
      const expected = [0, 1, 2, 3, 4].reduce((sum, l) => sum + (right(l) ? kRewards[l] : 0), 0);
      const shown = (await game.check()).controls.lbl_score.caption;
      assert.equal(shown, finalScoreLines(expected, language).join('\n'), `path ${path.toString(2)}, ${language}`);
      assert.equal(game.rules.lvl, 5);
    }
  },
]));
