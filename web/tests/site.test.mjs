// site.test.mjs: a static site: Portuguese at its root, its title and icon, relative paths only, no network once
// loaded, its credits and licences. SPDX-License-Identifier: GPL-2.0-or-later
import assert from 'node:assert/strict';
import {readScreen, serveApart} from './harness.mjs';
import {Game} from './play.mjs';

export const tests = {
  async 'the document: Portuguese, named after the game, with its icon'(t) {
    const page = await t.open();
    const head = await page.evaluate(() => ({
      lang: document.documentElement.lang,
      title: document.title,
      icon: document.querySelector('link[rel=icon]').getAttribute('href'),
    }));
    assert.deepEqual(head, {lang: 'pt-BR', title: 'Cinco Pistas', icon: 'icon.png'});
    const icon = await fetch(new URL(head.icon, t.site).href);
    assert.equal(icon.headers.get('content-type'), 'image/png');
    const png = Buffer.from(await icon.arrayBuffer());
    assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [64, 64]);
  },

  async 'every address in the pages is relative to the site folder'(t) {
    const page = await t.open();
    for (const file of ['index.html', 'credits.html', 'en/index.html', 'en/credits.html']) {
      await page.goto(new URL(file, t.site).href);
      await page.waitForLoadState('networkidle');
      // But the links to the page in another language, which the game's page gives
      // search engines at the full address it was served from: the other page's there.
      const alternates = await page.evaluate(() => [...document.querySelectorAll('link[hreflang]')]
        .map((l) => l.getAttribute('href')));
      for (const a of alternates)
        assert.ok(a.startsWith(t.site) || !/^(\/|[a-z]+:)/i.test(a), `${file}: ${a}`);
      const addresses = await page.evaluate(() => [...document.querySelectorAll('[src], [href], [data-src]')]
        .filter((e) => !e.matches('link[hreflang]'))
        .map((e) => e.getAttribute('src') ?? e.getAttribute('href') ?? e.dataset.src));
      const css = await page.evaluate(() => [...document.styleSheets].flatMap((s) => [...s.cssRules])
        .map((r) => r.cssText).join('\n').match(/url\([^)]*\)/g) ?? []);
      for (const a of [...addresses, ...css.filter((u) => !u.includes('data:'))])
        assert.doesNotMatch(a, /^(\/|[a-z]+:)|url\(["']?(\/|[a-z]+:)/i, `${file}: ${a}`);
    }
  },

  async 'once loaded the page plays to the end with the network gone'(t) {
    const site = await serveApart(t.siteDir, {prefix: '/jogos/cinco-pistas/'});
    t.finally(site.offline);
    const page = await t.open({at: site.url, serviceWorkers: 'allow'});
    // Loaded: the first screen, then everything it sends for afterwards, and the
    // offline worker installed (a first visit is not its: the page's own requests
    // go to the host).
    await page.waitForLoadState('networkidle');
    await page.waitForFunction(() => [...document.querySelectorAll('#Form1 .picture img')]
      .every((img) => img.complete && img.naturalWidth > 0));
    assert.equal(await page.evaluate(() => navigator.serviceWorker.ready.then(
      () => navigator.serviceWorker.controller)), null, 'the first visit is the network\'s');
    await site.offline();
    const game = await new Game(page).start();
    for (const name of ['Button1', 'Button5', 'CheckBox3', 'btnOk', 'CheckBox4', 'btnOk', 'btnOk']) {
      await game.click(name);
      assert.ok((await readScreen(page)).pictureShown, `the picture of level ${game.rules.lvl} is there`);
    }
  },

  async 'the credits and every licence text are part of the site'(t) {
    const page = await t.open();
    assert.equal(await page.locator('#creditos').innerText(), 'Créditos e licenças');
    await page.locator('#creditos').click();
    await page.waitForSelector('a[href^="licenses/"]');
    await page.waitForLoadState();
    // In the site's own face, whatever faces the system has.
    assert.deepEqual(await page.evaluate(async () => {
      await document.fonts.ready;
      return [getComputedStyle(document.body).fontFamily.split(',')[0].replace(/"/g, ''),
        [...document.fonts].filter((f) => f.status === 'loaded').map((f) => f.family.replace(/"/g, ''))];
    }), ['Tahoma', ['Tahoma']]);
    const text = await page.locator('body').innerText();
    for (const words of ['GNU General Public License', 'Liberation', 'Tahoma', 'Fluent Emoji', 'Game Icons',
      'CC BY 3.0'])
      assert.ok(text.includes(words), `the credits name ${words}`);
    const licences = await page.evaluate(() => [...document.querySelectorAll('a[href^="licenses/"]')]
      .map((a) => a.href));
    assert.equal(licences.length, 5);
    assert.match(licences[0], /GPL-2.0-or-later\.txt$/);
    for (const href of licences) {
      const response = await fetch(href);
      assert.equal(response.status, 200, href);
      assert.ok((await response.text()).length > 500, href);
    }
    assert.equal(await page.locator('main > p > a[href="index.html"]').innerText(), 'Voltar ao jogo');
    await page.locator('main > p > a[href="index.html"]').click();
    await page.waitForSelector('#Form1[data-ready]', {state: 'attached'});
  },
};
