// app.test.mjs: the site as an app: installable, offline from the first visit, updated between
// games, carrying its source. SPDX-License-Identifier: GPL-2.0-or-later
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {promises as fs} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';
import {kChromium, readScreen, ready, serveApart, watch} from './harness.mjs';
import {kDescription, kLanguages, say} from './design.mjs';
import {Game} from './play.mjs';

// The worker's script in the sources, which the build fills in.
const kWorkerScript = fileURLToPath(new URL('../js/sw.js', import.meta.url));

const kWinningGame = ['Button3', 'Button2', 'CheckBox2', 'CheckBox5', 'btnOk', 'CheckBox5', 'btnOk',
  'CheckBox1', 'btnOk'];
const kArchive = 'cinco-pistas-1.0.0-source.tar.gz';

// The width, height and colour type of a PNG.
function pngHeader(png) {
  assert.equal(png.toString('latin1', 1, 4), 'PNG');
  return {width: png.readUInt32BE(16), height: png.readUInt32BE(20), colourType: png[25]};
}

// A page of the site at `url` (its page `at`, relative to it) whose service worker is
// allowed, in a fresh context of its own.
async function openWithWorker(t, url, deviceScaleFactor = 1, at = '') {
  const page = await t.open({at: url, url: new URL(at, url).href, serviceWorkers: 'allow', deviceScaleFactor});
  await page.waitForLoadState('load');
  return page;
}

// Another tab of the page's context, watched as the first.
async function newTab(page, url, problems) {
  const tab = await page.context().newPage();
  watch(tab, url, problems);
  return tab;
}

// Waits until the page's folder has an active worker; its state and cache as the page sees them.
function workerState(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    const names = await caches.keys();
    const cached = names.length === 1
      ? (await (await caches.open(names[0])).keys()).map((r) => r.url) : [];
    return {scope: registration.scope, controlled: !!navigator.serviceWorker.controller,
      waiting: !!registration.waiting, caches: names, cached};
  });
}

// The files sw.js keeps, as it lists them.
async function offlineFiles(siteDir) {
  const script = await fs.readFile(path.join(siteDir, 'sw.js'), 'utf8');
  return JSON.parse(script.match(/const kFiles = (\[[^\]]*\]);/)[1].replace(/,\s*\]$/, ']'));
}

async function playWinningGame(page) {
  const game = await new Game(page).start();
  for (const name of kWinningGame)
    await game.click(name);
  return game;
}

// The page at `url`, in `language`, is an app of its own that Chromium would install.
async function installable(t, language, url, lang) {
  // Chromium installs nothing from a private window: a profile of its own.
  const profile = await fs.mkdtemp(path.join(os.tmpdir(), 'cinco-profile-'));
  const context = await chromium.launchPersistentContext(profile, {executablePath: kChromium,
    headless: true, args: ['--no-sandbox', '--disable-gpu'], locale: lang});
  try {
    const page = context.pages()[0] ?? await context.newPage();
    watch(page, t.site, t.problems);
    await page.goto(url);
    await ready(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const cdp = await context.newCDPSession(page);
    assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);

    // The app is the page's folder: two copies on one host are two apps, and each
    // language is one.
    assert.equal((await cdp.send('Page.getAppId')).appId, url);
    const {url: manifestUrl, data, errors} = await cdp.send('Page.getAppManifest');
    assert.deepEqual(errors, []);
    const manifest = JSON.parse(data);
    const themeColour = await page.evaluate(() => ({
      meta: document.querySelector('meta[name=theme-color]').content,
      page: getComputedStyle(document.body).backgroundColor,
    }));
    assert.deepEqual(
      {name: manifest.name, lang: manifest.lang, start: manifest.start_url, scope: manifest.scope,
        display: manifest.display, background: manifest.background_color, theme: manifest.theme_color},
      {name: 'Cinco Pistas', lang, start: './', scope: language === 'pt' ? './' : '../',
        display: 'standalone', background: themeColour.meta, theme: themeColour.meta});
    assert.ok(manifest.short_name && manifest.short_name.length <= 12, manifest.short_name);
    assert.equal(manifest.description, say(language, kDescription));
    // The colour the app starts on is the page's own.
    const [r, g, b] = themeColour.page.match(/\d+/g).map(Number);
    assert.equal(themeColour.meta.toLowerCase(), '#' + [r, g, b].map((v) => v.toString(16).padStart(2, '0')).join(''));

    const purposes = new Set();
    for (const icon of manifest.icons) {
      const response = await page.request.get(new URL(icon.src, manifestUrl).href);
      assert.equal(response.headers()['content-type'], 'image/png', icon.src);
      const {width, height, colourType} = pngHeader(await response.body());
      assert.equal(`${width}x${height}`, icon.sizes, icon.src);
      // A maskable icon is cut to any shape: it has no transparent corners.
      if (icon.purpose === 'maskable')
        assert.equal(colourType, 2, `${icon.src} is opaque RGB`);
      purposes.add(`${icon.purpose} ${icon.sizes}`);
    }
    for (const wanted of ['any 192x192', 'any 512x512', 'maskable 512x512'])
      assert.ok(purposes.has(wanted), `an icon for ${wanted}`);
    const touch = await page.evaluate(() => document.querySelector('link[rel=apple-touch-icon]').href);
    assert.equal((await page.request.get(touch)).status(), 200);
  } finally {
    await context.close();
    await fs.rm(profile, {recursive: true, force: true});
  }
}

export const tests = {
  async 'installable in each language: the manifest, its icons at the sizes they claim, no installability error'(t) {
    t.needs(['chromium'], 'installing an app is Chromium\'s alone (its DevTools protocol reports installability)');
    for (const [language, {page: folder, lang}] of Object.entries(kLanguages))
      await installable(t, language, new URL(folder, t.site).href, lang);
  },

  async 'offline from the first visit: controlled from the second load, a whole game without network'(t) {
    // Every file the build lists, and only those: not the source archive, and of the
    // pictures the renditions for density 1, not the originals an older build may have left.
    const files = await offlineFiles(t.siteDir);
    for (const wanted of ['index.html', 'cinco.js', 'cinco.wasm', 'pictures/img_lv4@1x.png',
      'fonts/tahoma.woff2', 'manifest.webmanifest'])
      assert.ok(files.includes(wanted), `${wanted} is kept offline`);
    for (const wanted of ['en/index.html', 'en/credits.html', 'en/manifest.webmanifest',
      'pictures/img_lv3.en@1x.png'])
      assert.ok(files.includes(wanted), `${wanted} is kept offline`);
    // Each level's picture, and the English one of the picture with words.
    const pictures = files.filter((f) => f.startsWith('pictures/'));
    assert.equal(pictures.length, 7, pictures.join(' '));
    assert.ok(pictures.every((f) => f.endsWith('@1x.png')), pictures.join(' '));
    assert.ok(!files.some((f) => f.endsWith('.tar.gz')), 'the source archive is not');

    // A dense screen keeps the density-2 pictures it has fetched and, offline, shows
    // the density-1 ones in place of the others. Each density on a host of its own,
    // which goes away once the worker has the site; the first visit at density 1 is
    // to the English page, which keeps the Portuguese as well, and the other way round.
    for (const [scale, first] of [[1, 'en/'], [2, '']]) {
      const site = await serveApart(t.siteDir, {prefix: '/jogos/cinco-pistas/'});
      t.finally(site.offline);
      const page = await openWithWorker(t, site.url, scale, first);
      if (await page.evaluate(() => devicePixelRatio) !== scale) {
        t.note(`offline at device scale ${scale} not played: the engine draws this page at ` +
          `${await page.evaluate(() => devicePixelRatio)}`);
        await site.offline();
        continue;
      }
      const visit = await workerState(page);
      assert.equal(visit.scope, site.url);
      assert.equal(visit.controlled, false, 'the first load comes from the network');
      assert.deepEqual(visit.cached.sort(), files.map((f) => new URL(f, site.url).href).sort());

      await page.reload();
      await ready(page);
      assert.equal((await workerState(page)).controlled, true, 'the second load is the worker\'s');
      if (scale === 2) {
        const dense = new URL('pictures/img_lv0@2x.png', site.url).href;
        let kept = false;
        for (let i = 0; i < 50 && !kept; ++i, await page.waitForTimeout(100))
          kept = (await workerState(page)).cached.includes(dense);
        assert.ok(kept, 'the first picture at density 2 is kept once shown');
      }

      await site.offline();
      await assert.rejects(fetch(site.url), 'the host is gone');
      for (const url of [site.url, new URL('index.html', site.url).href, new URL('en/', site.url).href,
        new URL('en/index.html', site.url).href]) {
        await page.goto(url);
        await ready(page);
        const game = await playWinningGame(page);
        assert.equal(game.rules.screen().ended, false);
        assert.ok((await readScreen(page)).pictureShown, `offline from ${url} at device scale ${scale}: the last picture is there`);
      }
      for (const [credits, title] of [['credits.html', /créditos e licenças/], ['en/credits.html', /credits and licences/]]) {
        await page.goto(new URL(credits, site.url).href);
        assert.match(await page.locator('h1').innerText(), title);
      }
      await page.context().close();
    }
  },

  async 'a new build takes over at the next start, and a game begun before ends on its own'(t) {
    // A copy of the site in a folder of a host of its own, which the test builds anew
    // halfway; beside the folder, a page of the host that is not the game's.
    const root = await fs.mkdtemp(path.join(os.tmpdir(), 'cinco-site-'));
    const dir = path.join(root, 'novo');
    await fs.cp(t.siteDir, dir, {recursive: true});
    await fs.writeFile(path.join(root, 'fora.html'), '<!DOCTYPE html>\n<html lang="pt-BR"><meta charset="utf-8">' +
      '<link rel="icon" href="data:,"><title>Fora do jogo</title></html>\n');
    const site = await serveApart(root);
    const url = new URL('novo/', site.url).href;
    try {
      const page = await openWithWorker(t, url);
      await workerState(page);
      await page.reload();
      await ready(page);
      const before = await workerState(page);
      assert.equal(before.controlled, true);
      await page.evaluate(() => { window.begun = true; });
      const game = await new Game(page).start();
      await game.click('Button3');

      // The second build: another page, its service worker made as the build makes it.
      const index = path.join(dir, 'index.html');
      const html = await fs.readFile(index, 'utf8');
      await fs.writeFile(index, html.replace('<title>', '<meta name="build" content="2">\n<title>'));
      execFileSync('node', [path.join(t.siteDir, '../web/cinco-site.js'), '--service-worker', dir,
        path.join(t.siteDir, '../web/site-files.txt'), kWorkerScript]);
      const later = new Date(Date.now() + 5000);
      for (const f of ['index.html', 'sw.js'])
        await fs.utimes(path.join(dir, f), later, later);

      // Another tab opened meanwhile still shows the build running, and the
      // browser's check for a new one (made after navigations, at its own pace;
      // asked for here) installs the new build beside it.
      const other = await newTab(page, url, t.problems);
      await other.goto(url);
      await ready(other);
      assert.equal(await other.locator('meta[name=build]').count(), 0);
      assert.equal(await other.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        await registration.update();
        const worker = registration.installing ?? registration.waiting;
        if (worker && worker.state !== 'installed')
          await new Promise((resolve) => worker.addEventListener('statechange', function changed() {
            if (worker.state === 'installed' || worker.state === 'redundant') {
              worker.removeEventListener('statechange', changed);
              resolve();
            }
          }));
        return worker?.state ?? null;
      }), 'installed', 'the new build waits');

      // The game goes on to its end in the page it began in, never reloaded.
      for (const name of kWinningGame.slice(1))
        await game.click(name);
      assert.equal(await page.evaluate(() => window.begun), true);
      assert.equal(await page.locator('meta[name=build]').count(), 0);
      const during = await workerState(page);
      assert.equal(during.caches.length, 2);
      assert.ok(during.caches.includes(before.caches[0]), 'the old build\'s files stay while it runs');

      // Once every page of the old build is closed the new one takes over, as a page of
      // the host outside the game sees (opened first: a browser with no tab left has
      // ended), and the next start is the new build's.
      const next = await newTab(page, site.url, t.problems);
      await next.goto(new URL('fora.html', site.url).href);
      await other.close();
      await page.close();
      const end = Date.now() + 10000;
      while (!await next.evaluate(async (scope) => {
        const registration = await navigator.serviceWorker.getRegistration(scope);
        return !registration.waiting && registration.active?.state === 'activated';
      }, url)) {
        if (Date.now() > end)
          throw new Error('the new build has not taken over 10 s after the old one\'s pages closed');
        await next.waitForTimeout(50);
      }
      await next.goto(url);
      await ready(next);
      assert.equal(await next.locator('meta[name=build]').count(), 1);
      const after = await workerState(next);
      assert.equal(after.caches.length, 1, 'the old cache is gone');
      assert.notDeepEqual(after.caches, before.caches);
      await playWinningGame(next);
    } finally {
      await site.offline();
      await fs.rm(root, {recursive: true, force: true});
    }
  },

  async 'the credits link the source archive, which unpacks to the tree the site was built from'(t) {
    const page = await t.open();
    await page.goto(new URL('credits.html', t.site).href);
    const link = page.locator(`a[href="${kArchive}"]`);
    assert.equal(await link.innerText(), kArchive);
    const response = await fetch(new URL(kArchive, t.site).href);
    assert.equal(response.status, 200);
    assert.equal(response.headers.get('content-type'), 'application/gzip');
    const dir = await fs.mkdtemp(path.join(os.tmpdir(), 'cinco-source-'));
    try {
      await fs.writeFile(path.join(dir, kArchive), Buffer.from(await response.arrayBuffer()));
      execFileSync('tar', ['-xzf', kArchive], {cwd: dir});
      const top = path.join(dir, 'cinco-pistas-1.0.0');
      for (const file of ['README.md', 'game/form.h', 'game/game.cpp', 'web/generator/app.cpp', 'LICENSE'])
        await fs.access(path.join(top, file));
      // The files as the build read them.
      for (const file of ['game/form.h', 'web/CMakeLists.txt'])
        assert.equal(await fs.readFile(path.join(top, file), 'utf8'),
          await fs.readFile(path.join(t.siteDir, '../..', file), 'utf8'), file);
      await assert.rejects(fs.access(path.join(top, 'build-web')), 'no build folder');
      await assert.rejects(fs.access(path.join(top, 'web/node_modules')), 'no npm packages');
    } finally {
      await fs.rm(dir, {recursive: true, force: true});
    }
  },

  async 'offline, the app\'s icons come from the worker, at the host\'s root as in a subfolder'(t) {
    for (const prefix of ['/', '/jogos/cinco-pistas/']) {
      const site = await serveApart(t.siteDir, {prefix});
      t.finally(site.offline);
      const page = await openWithWorker(t, site.url);
      await workerState(page);
      await page.reload();
      await ready(page);
      assert.equal((await workerState(page)).controlled, true, site.url);
      await site.offline();
      await page.reload();
      await ready(page);
      // What an installed app asks for as it starts: the manifest, each of its
      // icons, and the page's own icons.
      const icons = await page.evaluate(async () => {
        const manifest = await fetch(document.querySelector('link[rel=manifest]').href);
        const addresses = (await manifest.json()).icons.map((icon) => new URL(icon.src, manifest.url).href);
        for (const rel of ['icon', 'apple-touch-icon'])
          addresses.push(document.querySelector(`link[rel=${rel}]`).href);
        return Promise.all(addresses.map(async (address) => {
          const response = await fetch(address).catch((e) => ({status: String(e), headers: new Headers()}));
          return [address, response.status, response.headers.get('content-type')];
        }));
      });
      assert.equal(icons.length, 5, site.url);
      for (const [address, status, type] of icons) {
        assert.ok(address.startsWith(site.url), address);
        assert.deepEqual([status, type], [200, 'image/png'], `offline from ${site.url}: ${address}`);
      }
      await page.context().close();
    }
  },
};
