// language.test.mjs: a page per language, each naming the other and linking to it, by keyboard and by tap.
// SPDX-License-Identifier: GPL-2.0-or-later
import assert from 'node:assert/strict';
import {kDescription, kLanguages, say} from './design.mjs';
import {kPhones, newDocument, mark} from './harness.mjs';
import {Game} from './play.mjs';

// The other language of the two, and its own name for itself.
const other = (language) => Object.keys(kLanguages).find((l) => l !== language);
const ownName = (language) => say(language, 'Português');

// What a page says of its language and of the other's, in its head and on screen.
function languageParts(page) {
  return page.evaluate(() => {
    const link = document.getElementById('idioma');
    const r = link.getBoundingClientRect();
    const game = document.getElementById('Form1').getBoundingClientRect();
    return {
      lang: document.documentElement.lang,
      description: document.querySelector('meta[name=description]').content,
      alternates: [...document.querySelectorAll('link[rel=alternate]')].map((l) => [l.hreflang, l.href]),
      manifest: document.querySelector('link[rel=manifest]').href,
      switch: {text: link.textContent, lang: link.lang, hreflang: link.hreflang, href: link.href,
        shown: link.checkVisibility() && r.top >= 0 && r.bottom <= innerHeight && r.right <= innerWidth,
        apart: r.bottom <= game.top || r.top >= game.bottom || r.right <= game.left || r.left >= game.right,
        height: r.height},
      end: [...document.querySelectorAll('#fim h2, #fim p')].map((e) => e.textContent),
      stored: document.cookie.length + localStorage.length + sessionStorage.length,
    };
  });
}

export const tests = {
  async 'each page in its language: its head, its manifest, its end and its credits name it and the other'(t) {
    for (const [language, {page: folder, lang}] of Object.entries(kLanguages)) {
      const url = new URL(folder, t.site).href;
      const there = new URL(kLanguages[other(language)].page, t.site).href;
      const page = await t.open({url, viewport: {width: 1280, height: 1024}});
      const parts = await languageParts(page);
      assert.deepEqual({lang: parts.lang, description: parts.description, alternates: parts.alternates,
        end: parts.end},
      {lang, description: say(language, kDescription), alternates: [[kLanguages[other(language)].lang, there]],
        end: ['O jogo terminou.', 'Obrigado por jogar Cinco Pistas.', 'Jogar de novo', 'Créditos e licenças']
          .map((text) => say(language, text))}, language);
      const manifest = await (await fetch(parts.manifest)).json();
      assert.deepEqual({lang: manifest.lang, start: new URL(manifest.start_url, parts.manifest).href,
        description: manifest.description}, {lang, start: url, description: say(language, kDescription)});
      // The picture with words is painted in the page's language.
      const table = await page.evaluate(() => {
        const img = document.querySelector('#img_lv3 img');
        return img.dataset.src ?? img.getAttribute('src');
      });
      assert.match(table, language === 'pt' ? /img_lv3@1x\.png$/ : /img_lv3\.en@1x\.png$/);
      // The credits, in the language, link the other language's.
      await page.goto(new URL('credits.html', url).href);
      const credits = await page.evaluate(() => ({
        lang: document.documentElement.lang, title: document.title,
        back: document.querySelector('a[href="index.html"]').textContent,
        alternates: [...document.querySelectorAll('link[rel=alternate]')].map((l) => [l.hreflang, l.href]),
        other: [...document.querySelectorAll('a[hreflang]')].map((a) => [a.textContent, a.href]),
      }));
      assert.deepEqual(credits, {lang, title: say(language, '%s: créditos e licenças').replace('%s', 'Cinco Pistas'),
        back: say(language, 'Voltar ao jogo'),
        alternates: [[kLanguages[other(language)].lang, new URL('credits.html', there).href]],
        other: [[ownName(other(language)), new URL('credits.html', there).href]]}, `${language} credits`);
    }
  },

  async 'the switch to the other language: shown beside the window, by keyboard, and by a tap on a phone'(t) {
    // On a desktop: beside the window, named in the other language, in that
    // language, and reached by Tab after the game's controls; Enter follows it.
    const page = await t.open({viewport: {width: 1280, height: 1024}});
    const parts = await languageParts(page);
    assert.deepEqual(parts.switch, {text: ownName('en'), lang: 'en', hreflang: 'en',
      href: new URL('en/', t.site).href, shown: true, apart: true, height: parts.switch.height});
    let focused = null;
    for (let i = 0; i < 30 && focused !== 'idioma'; ++i) {
      await page.keyboard.press('Tab');
      focused = await page.evaluate(() => document.activeElement?.id);
    }
    assert.equal(focused, 'idioma', 'Tab reaches the switch');
    await mark(page);
    await page.keyboard.press('Enter');
    await newDocument(page, 'Enter on the switch');
    const english = await new Game(page).start();
    assert.equal(english.rules.language, 'en');
    await english.click('Button3');
    assert.equal((await languageParts(page)).stored, 0, 'nothing is stored');

    // On a phone, under the game, a touch target; a tap goes back to Portuguese.
    for (const phone of ['small', 'side']) {
      const small = await t.open({url: new URL('en/', t.site).href, ...kPhones[phone]});
      const there = await languageParts(small);
      assert.deepEqual(there.switch, {text: ownName('pt'), lang: 'pt-BR', hreflang: 'pt-BR', href: t.site,
        shown: there.switch.shown, apart: true, height: 44}, phone);
      await small.evaluate(() => document.getElementById('idioma').scrollIntoView({block: 'nearest'}));
      assert.ok((await languageParts(small)).switch.shown, `${phone}: the switch is on screen`);
      await mark(small);
      await small.tap('#idioma');
      await newDocument(small, 'a tap on the switch');
      const game = await new Game(small, {phone: true}).start();
      assert.equal(game.rules.language, 'pt');
      assert.equal((await languageParts(small)).stored, 0, 'nothing is stored');
    }
  },
};
