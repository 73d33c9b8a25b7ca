// harness.mjs: the game page in a browser engine (engines.mjs), and what it shows.
// SPDX-License-Identifier: GPL-2.0-or-later
import {serve} from '../tools/server.mjs';
import {windowRect} from './design.mjs';

export {kChromium} from './engines.mjs';

// Opens the game in a new page of `engine` and waits for the front end to take
// input. Every console message of level warning or error, failed request, HTTP
// error and request that leaves the site is recorded in `problems`, as far as the
// engine tells (WebKit's classic WebDriver tells nothing).
// `prepare(page)` runs before the page is loaded; `waitUntil` is goto's.
export async function openPage(engine, site, {url = site, problems = [], wait = true, prepare = null,
  waitUntil = 'load', ...options} = {}) {
  const page = await engine.newPage(options);
  watch(page, site, problems);
  if (prepare)
    await prepare(page);
  await page.goto(url, {waitUntil});
  if (wait)
    await ready(page);
  return {page, context: page.context(), problems};
}

export function watch(page, site, problems) {
  const where = () => page.url().replace(site, '/');
  // Firefox forgets the icons a page declared when it leaves it and, showing it again
  // from its back-forward cache, guesses one at the host's root (any page, reloading
  // itself or not): that request, cancelled or answered 404, is the browser's own.
  const guessedIcon = (url) => page.engine === 'firefox' && url === new URL('/favicon.ico', site).href;
  page.on('console', (m) => {
    // Tests that leave the service worker out are told so.
    if (m.text() === 'Service Worker registration blocked by Playwright')
      return;
    if (m.type() === 'error' || m.type() === 'warning')
      problems.push(`console ${m.type()} on ${where()}: ${m.text()}`);
  });
  page.on('pageerror', (e) => problems.push(`page error on ${where()}: ${e.message}`));
  // Each request with the number of times the page had been left when it was made:
  // leaving a page (a reload, a link, a new address) cancels what it was still
  // fetching, such as the coming levels' pictures, and that is the browser's doing.
  // Chromium tells of the new document's request before it cancels the old one's;
  // Firefox cancels them first, so a cancel is forgiven when the new document's
  // request follows within a second.
  let left = 0;
  const madeWhen = new WeakMap();
  let cancelled = []; // [{problem, at}] not yet followed by a new document
  page.on('request', (r) => {
    madeWhen.set(r, left);
    if (r.isNavigationRequest()) { // the game's pages have no frames
      ++left;
      for (const {problem, at} of cancelled)
        if (Date.now() - at < 1000 && problems.includes(problem))
          problems.splice(problems.indexOf(problem), 1);
      cancelled = [];
    }
    if (!r.url().startsWith(site) && !r.url().startsWith('data:') && !guessedIcon(r.url()))
      problems.push(`request outside the site: ${r.url()}`);
  });
  page.on('requestfailed', (r) => {
    const error = r.failure()?.errorText;
    const isCancel = error === 'net::ERR_ABORTED' || error === 'NS_BINDING_ABORTED';
    // A page that reloads itself on coming back from the back-forward cache does so
    // before the browser has its icon: Chromium and Firefox cancel that icon.
    if (isCancel && (/\/icons?[/.-][^/]*$/.test(new URL(r.url()).pathname) || guessedIcon(r.url())))
      return;
    const leaving = isCancel && !r.isNavigationRequest();
    if (leaving && madeWhen.get(r) < left)
      return;
    const problem = `request failed: ${r.url()} ${error}`;
    problems.push(problem);
    if (leaving)
      cancelled.push({problem, at: Date.now()});
  });
  page.on('response', (r) => {
    if (r.status() >= 400 && !(r.status() === 404 && guessedIcon(r.url())))
      problems.push(`HTTP ${r.status()}: ${r.url()}`);
  });
}

// The site in `dir` served on a host of its own, under `prefix`: {url, offline()}.
// offline() takes the host away (the server stops and drops every connection it
// has), as a lost network does: from then on nothing can be fetched from it, in any engine.
export async function serveApart(dir, {prefix = '/'} = {}) {
  const {server, url} = await serve(dir, {prefix});
  let stopped = null;
  const offline = () => {
    stopped ??= new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    });
    return stopped;
  };
  return {url, offline};
}

export async function ready(page) {
  await page.waitForSelector('#Form1[data-ready]', {state: 'attached', timeout: 10000});
  await page.refreshUrl?.();
}

// Marks the document on screen, to tell it from the next one.
export const mark = (page) => page.evaluate(() => { window.cincoOld = true; });

// Waits until a document other than the marked one is on screen and ready.
export async function newDocument(page, what) {
  const end = Date.now() + 15000;
  for (;;) {
    const state = await page.evaluate(() => (window.cincoOld ? 'old'
      : document.getElementById('Form1')?.hasAttribute('data-ready') ? 'ready' : 'loading')).catch(() => 'loading');
    if (state === 'ready')
      return page.refreshUrl?.();
    if (Date.now() > end)
      throw new Error(`${what}: the page shows ${state === 'old' ? 'the game it had' : 'no game'} after 15 s`);
    await page.waitForTimeout(50);
  }
}

// Where the window lies in the page, and its scale.
export async function windowBox(page) {
  const box = await page.locator('#Form1').boundingBox();
  return {...box, scale: box.width / 715};
}

// Clicks (or taps) a point given in the window's own coordinates, at the
// pixel's own corner (the page hit-tests whole pixels). Only the window drawn at
// 1:1 has those coordinates: the phone layout puts its controls elsewhere.
export async function clickAt(page, x, y, {box, tap = false, clickCount = 1} = {}) {
  const b = box ?? await windowBox(page);
  if (b.scale !== 1)
    throw new Error(`the page shows the phone layout (window ${b.width} × ${b.height}): ` +
      'tap the control itself (Game with {phone: true})');
  const px = b.x + x, py = b.y + y;
  if (tap)
    await page.touchscreen.tap(px, py);
  else
    await page.mouse.click(px, py, {clickCount});
}

// Where a player clicks a control: a button in its middle, a check box on the
// blank space at the right end of its area, away from the box and the text.
export function playerPoint(name) {
  const r = windowRect(name);
  if (name.startsWith('CheckBox'))
    return [r.left + r.width - 3, r.top + Math.floor(r.height / 2)];
  return [r.left + Math.floor(r.width / 2), r.top + Math.floor(r.height / 2)];
}

// On the phone layout the controls are not where the window has them: a tap
// goes to the middle of the control's own box.
export async function clickControl(page, name, options = {}) {
  if (options.phone)
    return page.tap(`#${name}`);
  const [x, y] = playerPoint(name);
  await clickAt(page, x, y, options);
}

// Phones, upright and on their side, as the tests and screenshots take them.
export const kPhones = {
  small: {viewport: {width: 360, height: 640}, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
  tall: {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
  short: {viewport: {width: 390, height: 700}, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
  side: {viewport: {width: 844, height: 390}, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
};

// What the page shows: every control's visibility, caption and tick; the focus;
// the screen reader's last announcement; whether the game has ended.
export function readScreen(page) {
  return page.evaluate(() => {
    const controls = {};
    for (const el of document.querySelectorAll('#Form1 .control')) {
      const input = el.querySelector('input');
      const silent = el.matches('.panel, .picture');
      // The phone layout lets the panel's controls stand on their own (display: contents).
      const contents = getComputedStyle(el).display === 'contents';
      controls[el.id] = {
        visible: contents ? !el.hidden && el.parentElement.checkVisibility() : el.checkVisibility(),
        caption: silent ? '' : (el.querySelector('.caption') || el).textContent,
      };
      if (input)
        controls[el.id].checked = input.checked;
    }
    const active = document.activeElement;
    const picture = [...document.querySelectorAll('#Form1 .picture')].find((p) => p.checkVisibility());
    const img = picture?.querySelector('img');
    return {
      ended: document.getElementById('stage').hidden && !document.getElementById('fim').hidden,
      controls,
      focus: active?.closest('.control, #Form1, #fim')?.id ?? null,
      announced: document.getElementById('anuncio').textContent,
      pictureShown: img ? img.complete && img.naturalWidth > 0 : false,
    };
  });
}

// The differences between what the page shows and what the rules expect, one a line.
export function screenDiff(actual, expected) {
  const out = [];
  if (actual.ended !== expected.ended)
    out.push(`ended: page ${actual.ended}, rules ${expected.ended}`);
  if (expected.ended)
    return out;
  for (const [name, want] of Object.entries(expected.controls)) {
    const got = actual.controls[name];
    if (!got) {
      out.push(`${name}: missing from the page`);
      continue;
    }
    for (const key of Object.keys(want))
      if (got[key] !== want[key])
        out.push(`${name}.${key}: page ${JSON.stringify(got[key])}, rules ${JSON.stringify(want[key])}`);
  }
  return out;
}
