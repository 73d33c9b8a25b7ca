// play.mjs: plays the page and the rules side by side, checking the screen after every step.
// SPDX-License-Identifier: GPL-2.0-or-later
import {languageOf, Rules} from './design.mjs';
import {clickControl, readScreen, screenDiff, windowBox} from './harness.mjs';

// One game on one page: each click goes to the page and to the rules alike, the
// rules in the page's language.
// `phone`: the page has the phone layout, and every click is a tap on the control.
export class Game {
  constructor(page, {phone = false} = {}) {
    this.page = page;
    this.phone = phone;
    this.rules = new Rules();
    this.steps = [];
    this.announced = '';
  }

  async start() {
    const language = languageOf(await this.page.evaluate(() => document.documentElement.lang));
    if (!language)
      throw new Error('the page is in none of the game\'s languages');
    this.rules.language = language;
    this.box = this.phone ? null : await windowBox(this.page);
    await this.check();
    return this;
  }

  async click(name, options = {}) {
    this.steps.push(name);
    await clickControl(this.page, name, {box: this.box, phone: this.phone, ...options});
    this.rules.click(name);
    await this.check();
  }

  // The screen as the rules expect it, or an error naming every difference.
  async check() {
    const expected = this.rules.screen();
    const actual = await readScreen(this.page);
    const diff = screenDiff(actual, expected);
    if (!expected.ended) {
      const score = expected.controls.lbl_score.caption;
      if (score !== '000')
        this.announced = this.rules.say('Pontuação: %s').replace('%s', score.split('\n').join('. '));
      if (actual.announced !== this.announced)
        diff.push(`announced: page ${JSON.stringify(actual.announced)}, expected ${JSON.stringify(this.announced)}`);
    }
    // The page's faces carry Latin-1 only (the build cuts them down to it).
    for (const [name, c] of Object.entries(actual.controls))
      if (c.visible && /[^\n\u0020-\u007e\u00a0-\u00ff]/.test(c.caption))
        diff.push(`${name}: ${JSON.stringify(c.caption)} has characters the faces do not carry`);
    if (diff.length)
      throw new Error(`after ${this.steps.join(', ') || 'the start'}:\n  ${diff.join('\n  ')}`);
    return actual;
  }
}
