// a11y.test.mjs: every screen as assistive technology meets it: axe-core's rules, and the
// accessibility tree a screen reader reads. SPDX-License-Identifier: GPL-2.0-or-later
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {kLanguages, kLevelPicture, kQuestions, say} from './design.mjs';
import {kPhones} from './harness.mjs';
import {Game} from './play.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
// The answers that go through all six screens.
const kWinningGame = [['Button3'], ['Button2'], ['CheckBox2', 'CheckBox5', 'btnOk'], ['CheckBox5', 'btnOk'],
  ['CheckBox1', 'btnOk']];

// Plays the six screens, calling `visit(game, level)` on each.
// `phone`: the page shows the phone layout, and each answer is a tap on its control.
async function everyScreen(page, visit, {phone = false} = {}) {
  const game = await new Game(page, {phone}).start();
  for (let level = 0; level < 6; level++) {
    await visit(game, level);
    for (const name of kWinningGame[level] ?? [])
      await game.click(name);
  }
}

// The words each picture's description must hold (the descriptions are checked
// in full by the layout tests): enough to tell the pictures apart.
const kPictureWords = {
  pt: {
    img_lv0: /Linha 4: amarelo, laranja, azul/, img_lv1: /Linha 1: banana, pera, laranja/,
    img_lv2: /Linha 2: pera, maçã, morango, uva/, img_lv3: /Linha 6: C, B, H/,
    img_lv4: /ponto de interrogação/, img_final: /detetive/,
  },
  en: {
    img_lv0: /Row 4: yellow, orange, blue/, img_lv1: /Row 1: banana, pear, orange/,
    img_lv2: /Row 2: pear, apple, strawberry, grapes/, img_lv3: /Row 6: C, B, H/,
    img_lv4: /question mark/, img_final: /detective/,
  },
};

// The accessibility tree through the DevTools protocol, as a screen reader gets it.
async function axTree(cdp) {
  const {nodes} = await cdp.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const visible = nodes.filter((n) => !n.ignored);
  const property = (n, name) => n.properties?.find((p) => p.name === name)?.value.value;
  // A node's text: its name, or its children's text.
  const text = (n) => n.name?.value || (n.childIds ?? []).map((id) => byId.get(id)).filter(Boolean)
    .map(text).join('');
  return {visible, property, text};
}

export const tests = {
  async 'axe finds no violation on any screen, on a desktop and on a phone, in each language'(t) {
    const found = [];
    for (const [open, phone, language] of [[{viewport: {width: 1280, height: 1024}}, false],
      [kPhones.small, true]].flatMap((screen) => Object.keys(kLanguages).map((l) => [...screen, l]))) {
      const {viewport} = open;
      const page = await t.open({url: new URL(kLanguages[language].page, t.site).href, ...open});
      await everyScreen(page, async (game, level) => {
        await page.evaluate(axeSource);
        const violations = await page.evaluate(() => axe.run(document, {resultTypes: ['violations']})
          .then((r) => r.violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target).join(', ')}`)));
        for (const v of violations)
          found.push(`${language}, ${viewport.width} x ${viewport.height}, level ${level}: ${v}`);
      }, {phone});
    }
    assert.deepEqual(found, []);
  },

  async 'a screen reader hears each picture, each new question and the score after an answer, in each language'(t) {
    t.needs(['chromium'], 'the accessibility tree is read through Chromium\'s DevTools protocol');
    for (const language of Object.keys(kLanguages))
      await hears(t, language);
  },
};

// The accessibility tree of every screen on the page in `language`.
async function hears(t, language) {
  const page = await t.open({url: new URL(kLanguages[language].page, t.site).href});
  const cdp = await page.context().newCDPSession(page);
  await everyScreen(page, async (game, level) => {
    const {visible, property, text} = await axTree(cdp);
    // One picture, this level's, named by its description.
    const images = visible.filter((n) => n.role?.value === 'image');
    assert.equal(images.length, 1, `level ${level}: one picture`);
    const alt = await page.locator(`#${kLevelPicture[level]} img`).getAttribute('alt');
    assert.equal(images[0].name.value, alt);
    assert.match(alt, kPictureWords[language][kLevelPicture[level]]);
    // The question, in a region read out when it changes.
    const asked = say(language, kQuestions[level]);
    const question = visible.find((n) => property(n, 'live') === 'polite' && text(n) === asked);
    assert.ok(question, `level ${level}: the question "${asked}" is in a live region`);
    // The score, said in a polite status after each answer.
    const status = visible.filter((n) => n.role?.value === 'status');
    assert.equal(status.length, 1);
    assert.equal(property(status[0], 'live'), 'polite');
    assert.equal(text(status[0]), game.announced, `level ${level}: the score announced`);
    if (level > 0)
      assert.match(game.announced, language === 'pt' ? /^Pontuação: \d+/ : /^Score: \d+/);
  });
}
