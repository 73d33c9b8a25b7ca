// engines.mjs: the three browser engines behind one small driver interface.
// SPDX-License-Identifier: GPL-2.0-or-later
//
// The tests drive a page through this subset of playwright's Page, and nothing else:
//   goto(url, {waitUntil}), reload(), goBack(), goForward(), url(), evaluate(fn, arg),
//   mouse.{click(x, y, {clickCount}), move, down, up}, keyboard.{press, down, up},
//   touchscreen.tap(x, y), tap(selector), focus(selector), locator(selector).{boundingBox,
//   count, getAttribute, innerText, click}, waitForSelector(selector, {timeout}),
//   waitForTimeout(ms), waitForFunction(fn, arg), waitForLoadState(state), screenshot({clip}), setViewportSize,
//   viewportSize(), close(), context().{newPage(), close()}: a page opened with context().newPage()
//   is another tab of the same browser context (its service workers and caches), blank until its goto.
// Chromium is playwright's own page (Debian's chromium); Firefox is Debian's firefox-esr
// through puppeteer-core over WebDriver BiDi; WebKit is WebKitGTK's MiniBrowser through
// WebKitWebDriver (classic WebDriver over HTTP, on a virtual X server of its own).
// What an engine cannot do here throws `Unsupported`: the runner prints it, never a
// silent skip.
import {spawn} from 'node:child_process';
import {createServer} from 'node:net';
import {chromium} from 'playwright-core';
import puppeteer from 'puppeteer-core';

export const kChromium = process.env.CINCO_CHROMIUM || '/usr/bin/chromium';
export const kFirefox = process.env.CINCO_FIREFOX || '/usr/bin/firefox-esr';
export const kWebKitDriver = process.env.CINCO_WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver';
export const kMiniBrowser = process.env.CINCO_MINIBROWSER ||
  '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
export const kEngines = ['chromium', 'firefox', 'webkit'];

export class Unsupported extends Error {}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Headless, as root, with the network closed: nothing but the page may talk.
const kChromiumArgs = ['--no-sandbox', '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--disable-default-apps', '--disable-extensions', '--mute-audio', '--hide-scrollbars',
  '--font-render-hinting=none'];

// Firefox without its own traffic, with touch events, restoring nothing of a session.
const kFirefoxPrefs = {
  'dom.w3c_touch_events.enabled': 1,
  'browser.sessionstore.resume_from_crash': false,
  'network.connectivity-service.enabled': false,
  'network.captive-portal-service.enabled': false,
  'app.update.enabled': false,
  'browser.safebrowsing.malware.enabled': false,
  'browser.safebrowsing.phishing.enabled': false,
};

// Launches an engine: {name, title, version, newPage(options), close(), raw}.
// newPage's options: viewport, deviceScaleFactor, hasTouch, isMobile, colorScheme;
// the page it gives has `engine` and `problems` (what the page logged, where the
// engine tells).
export async function launchEngine(name) {
  if (name === 'chromium')
    return launchChromium();
  if (name === 'firefox')
    return launchFirefox();
  if (name === 'webkit')
    return launchWebKit();
  throw new Error(`no engine ${name}: ${kEngines.join(', ')}`);
}

async function launchChromium() {
  const browser = await chromium.launch({executablePath: kChromium, args: kChromiumArgs, headless: true});
  return {
    name: 'chromium', title: 'Chromium', version: browser.version(), raw: browser,
    async newPage({viewport = {width: 1024, height: 768}, hasTouch = false, isMobile = false,
      deviceScaleFactor = 1, colorScheme = 'light', serviceWorkers = 'block'} = {}) {
      const context = await browser.newContext({viewport, hasTouch, isMobile, deviceScaleFactor,
        colorScheme, locale: 'pt-BR', serviceWorkers});
      context.on('page', (page) => { page.engine = 'chromium'; });
      const page = await context.newPage();
      page.engine = 'chromium';
      return page;
    },
    close: () => browser.close(),
  };
}

// ---- Firefox ----

async function launchFirefox() {
  const browser = await puppeteer.launch({browser: 'firefox', executablePath: kFirefox, headless: true,
    extraPrefsFirefox: kFirefoxPrefs, protocolTimeout: 60000});
  const version = (await browser.version()).replace(/^firefox\//, '');
  return {
    name: 'firefox', title: 'Firefox', version, raw: browser,
    async newPage({viewport = {width: 1024, height: 768}, hasTouch = false, deviceScaleFactor = 1,
      colorScheme = 'light'} = {}) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({...viewport, deviceScaleFactor, hasTouch});
      const wrapped = new FirefoxPage(page, context);
      if (colorScheme !== 'light')
        wrapped.notes.push(`Firefox over WebDriver BiDi has no colour-scheme emulation: ${colorScheme} not set`);
      return wrapped;
    },
    close: () => browser.close(),
  };
}

// puppeteer's page, with the playwright names the tests use.
// What the Firefox and WebKit pages do alike, over their own few driver calls.
class DriverPage {
  async tap(selector) {
    const b = await this.locator(selector).boundingBox();
    await this.touchscreen.tap(b.x + b.width / 2, b.y + b.height / 2);
  }
  locator(selector) {
    return locatorOf(this, selector);
  }
  waitForTimeout(ms) {
    return sleep(ms);
  }
  waitForFunction(fn, arg, {timeout = 10000} = {}) {
    return poll(this, fn, arg, timeout, `waitForFunction ${fn}`);
  }
  async waitForLoadState(state = 'load') {
    await waitForLoad(this, state);
  }
}

class FirefoxPage extends DriverPage {
  constructor(page, context) {
    super();
    this.engine = 'firefox';
    this.notes = [];
    this.raw = page;
    this.contextObject = context;
    const raw = page;
    this.mouse = {
      click: (x, y, {clickCount = 1} = {}) => raw.mouse.click(x, y, {count: clickCount}),
      move: (x, y) => raw.mouse.move(x, y),
      down: () => raw.mouse.down(),
      up: () => raw.mouse.up(),
    };
    // playwright's "Space" is puppeteer's " ".
    const key = (name) => (name === 'Space' ? ' ' : name);
    this.keyboard = {
      // "Shift+Tab": the modifiers held around the last key.
      press: async (name) => {
        const keys = name.split(/\+(?=.)/);
        for (const k of keys.slice(0, -1))
          await raw.keyboard.down(key(k));
        await raw.keyboard.press(key(keys.at(-1)));
        for (const k of keys.slice(0, -1).reverse())
          await raw.keyboard.up(key(k));
        await settle(raw);
      },
      down: (name) => raw.keyboard.down(key(name)),
      up: (name) => raw.keyboard.up(key(name)),
    };
    // puppeteer's own tap sends touch properties Firefox refuses: a plain touch.
    this.touchscreen = {
      tap: (x, y) => raw.mainFrame().browsingContext.performActions([{type: 'pointer', id: 'finger',
        parameters: {pointerType: 'touch'}, actions: [{type: 'pointerMove', x: Math.round(x), y: Math.round(y)},
          {type: 'pointerDown', button: 0}, {type: 'pointerUp', button: 0}]}]),
    };
  }

  on(event, handler) {
    const raw = this.raw;
    if (event === 'console')
      raw.on('console', (m) => handler({type: () => m.type(), text: () => m.text()}));
    else if (event === 'pageerror')
      raw.on('pageerror', handler);
    else if (event === 'response')
      raw.on('response', (r) => handler({status: () => r.status(), url: () => r.url()}));
    else if (event === 'request')
      raw.on('request', (r) => handler(this.request(r)));
    else if (event === 'requestfailed')
      raw.on('requestfailed', (r) => handler(this.request(r)));
  }

  // One object for each request, whatever event it comes with.
  request(r) {
    this.requests ??= new WeakMap();
    if (!this.requests.has(r))
      this.requests.set(r, {url: () => r.url(), failure: () => r.failure(),
        isNavigationRequest: () => r.isNavigationRequest()});
    return this.requests.get(r);
  }

  // puppeteer loses track of navigations once a page has reloaded itself on being
  // shown from the back-forward cache: the page is asked to go, and watched until a
  // new document has got as far as `waitUntil`.
  async goto(url, {waitUntil = 'load'} = {}) {
    await this.raw.evaluate((to) => {
      window.cincoLeaving = true;
      setTimeout(() => { location.href = to; }, 0);
    }, url);
    await waitForLoad(this, waitUntil, 30000, true);
  }
  async reload() {
    await this.raw.reload({waitUntil: 'load'});
  }
  // A page shown again from the back-forward cache fires no load: the caller waits
  // for what it expects.
  async goBack() {
    await this.raw.evaluate(() => { setTimeout(() => history.back(), 0); });
    await sleep(100);
  }
  async goForward() {
    await this.raw.evaluate(() => { setTimeout(() => history.forward(), 0); });
    await sleep(100);
  }
  url() {
    return this.raw.url();
  }
  evaluate(fn, arg) {
    return this.raw.evaluate(fn, arg);
  }
  focus(selector) {
    return this.raw.focus(selector);
  }
  async waitForSelector(selector, {timeout = 10000} = {}) {
    await this.raw.waitForSelector(selector, {timeout});
  }
  async screenshot({clip} = {}) {
    return Buffer.from(await this.raw.screenshot(clip ? {clip} : {}));
  }
  async setViewportSize({width, height}) {
    await this.raw.setViewport({...this.raw.viewport(), width, height});
  }
  viewportSize() {
    const {width, height} = this.raw.viewport();
    return {width, height};
  }
  context() {
    return {
      close: () => this.contextObject.close(),
      newPage: async () => {
        const page = await this.contextObject.newPage();
        await page.setViewport(this.raw.viewport());
        return new FirefoxPage(page, this.contextObject);
      },
    };
  }
  addInitScript(fn) {
    return this.raw.evaluateOnNewDocument(fn);
  }
  async close() {
    await this.raw.close();
  }
}

// ---- WebKit ----

// A free loopback port, for WebKitWebDriver.
function freePort() {
  return new Promise((resolve, reject) => {
    const s = createServer();
    s.once('error', reject);
    s.listen(0, '127.0.0.1', () => {
      const {port} = s.address();
      s.close(() => resolve(port));
    });
  });
}

async function launchWebKit() {
  // A virtual X server of its own, any free display.
  const xvfb = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', '1920x1200x24', '-nolisten', 'tcp'],
    {stdio: ['ignore', 'pipe', 'ignore']});
  const display = await new Promise((resolve, reject) => {
    let out = '';
    xvfb.stdout.on('data', (d) => {
      out += d;
      if (out.includes('\n'))
        resolve(`:${out.trim()}`);
    });
    xvfb.once('exit', (code) => reject(new Error(`Xvfb ended (${code})`)));
    setTimeout(() => reject(new Error('Xvfb gave no display in 10 s')), 10000);
  });
  const startDriver = async () => {
    const port = await freePort();
    const process_ = spawn(kWebKitDriver, [`--port=${port}`, '--host=127.0.0.1'],
      {stdio: 'ignore', env: {...process.env, DISPLAY: display, GDK_BACKEND: 'x11', NO_AT_BRIDGE: '1'}});
    const base = `http://127.0.0.1:${port}`;
    for (let i = 0; ; ++i) {
      try {
        await fetch(`${base}/status`);
        break;
      } catch (e) {
        if (i > 100)
          throw new Error(`WebKitWebDriver does not answer on ${base}: ${e.message}`);
        await sleep(100);
      }
    }
    return {process: process_, base};
  };
  let driver = await startDriver();
  const first = await WebKitPage.open(driver.base, {});
  const version = first.version;
  await first.close();
  // WebKitWebDriver keeps one session at a time: a new page ends the last one's, with
  // every window of it.
  let last = null;
  return {
    name: 'webkit', title: 'WebKit', version, raw: null,
    async newPage(options = {}) {
      await last?.context().close().catch(() => {});
      try {
        last = await WebKitPage.open(driver.base, options);
      } catch (e) {
        // A session that could not be opened (the driver has hung once in a long run, and
        // never answered) is tried once more on a new driver; the output says so.
        driver.process.kill();
        driver = await startDriver();
        last = await WebKitPage.open(driver.base, options);
        last.notes.push(`WebKitWebDriver opened no session (${e.name}: ${e.message}); a new one did`);
      }
      return last;
    },
    async close() {
      driver.process.kill();
      xvfb.kill();
    },
  };
}

const kMiniBrowserNarrowest = 460;
const kKeys = {Tab: '\uE004', Enter: '\uE007', Space: '\uE00D', Escape: '\uE00C', Shift: '\uE008'};

// A MiniBrowser window, with the page's viewport at the size asked for. The first of a session
// opens it; context().newPage() opens another window of the same session, whose website data
// (its service workers and caches) the windows share. The session's commands go to one window at
// a time: each page switches to its own before it sends one.
class WebKitPage extends DriverPage {
  static async open(base, {viewport = {width: 1024, height: 768}, deviceScaleFactor = 1, colorScheme = 'light'} = {}) {
    // A session opens in a second or two; one that has not in 30 s never does.
    const response = await (await fetch(`${base}/session`, {method: 'POST', signal: AbortSignal.timeout(30000),
      headers: {'content-type': 'application/json'},
      body: JSON.stringify({capabilities: {alwaysMatch: {browserName: 'MiniBrowser',
        timeouts: {script: 30000, pageLoad: 30000, implicit: 0},
        'webkitgtk:browserOptions': {binary: kMiniBrowser, args: ['--automation']}}}})})).json();
    if (response.value?.error)
      throw new Error(`WebKitWebDriver: ${response.value.message}`);
    const session = {base: `${base}/session/${response.value.sessionId}`, current: null, windows: new Set(),
      version: response.value.capabilities.browserVersion, ended: false};
    const handle = (await (await fetch(`${session.base}/window`)).json()).value;
    session.current = handle;
    const page = new WebKitPage(session, handle);
    page.version = session.version;
    if (deviceScaleFactor !== 1)
      page.notes.push(`WebKitGTK's WebDriver has no device scale: ${deviceScaleFactor} drawn at 1`);
    if (colorScheme !== 'light')
      page.notes.push(`WebKitGTK's WebDriver has no colour-scheme emulation: ${colorScheme} not set`);
    await page.setViewportSize(viewport);
    return page;
  }

  constructor(session, handle) {
    super();
    this.engine = 'webkit';
    this.session = session;
    this.handle = handle;
    session.windows.add(handle);
    this.notes = [];
    this.currentViewport = null;
    const pointer = (actions) => this.call('POST', '/actions', {actions: [{type: 'pointer', id: 'mouse',
      parameters: {pointerType: 'mouse'}, actions}]});
    let at = [0, 0];
    this.mouse = {
      click: (x, y, {clickCount = 1} = {}) => {
        at = [Math.round(x), Math.round(y)];
        const press = [];
        for (let i = 0; i < clickCount; ++i)
          press.push({type: 'pointerDown', button: 0}, {type: 'pointerUp', button: 0});
        return pointer([{type: 'pointerMove', x: at[0], y: at[1]}, ...press]);
      },
      move: (x, y) => {
        at = [Math.round(x), Math.round(y)];
        return pointer([{type: 'pointerMove', x: at[0], y: at[1]}]);
      },
      down: () => pointer([{type: 'pointerMove', x: at[0], y: at[1]}, {type: 'pointerDown', button: 0}]),
      up: () => pointer([{type: 'pointerMove', x: at[0], y: at[1]}, {type: 'pointerUp', button: 0}]),
    };
    const keys = (steps) => this.call('POST', '/actions', {actions: [{type: 'key', id: 'keys',
      actions: steps.map(([type, name]) => ({type, value: kKeys[name] ?? name}))}]});
    this.keyboard = {
      // "Shift+Tab": the modifiers held around the last key, all in one list of actions, since
      // WebKitWebDriver lets a held key go between two lists.
      press: (name) => {
        const names = name.split(/\+(?=.)/);
        return keys([...names.map((k) => ['keyDown', k]), ...names.reverse().map((k) => ['keyUp', k])]);
      },
      down: (name) => keys([['keyDown', name]]),
      up: (name) => keys([['keyUp', name]]),
    };
    // WebKitGTK takes no touch input through WebDriver: a tap is a click of the mouse.
    this.touchscreen = {tap: (x, y) => this.mouse.click(x, y)};
  }

  async call(method, path, body) {
    if (this.session.current !== this.handle) {
      await this.send('POST', '/window', {handle: this.handle});
      this.session.current = this.handle;
    }
    return this.send(method, path, body);
  }

  // A command that has no answer in a minute never gets one (the session gives a page load
  // and a script 30 s).
  async send(method, path, body) {
    const response = await fetch(this.session.base + path, {method, headers: {'content-type': 'application/json'},
      body: body === undefined ? undefined : JSON.stringify(body), signal: AbortSignal.timeout(60000)})
      .catch((e) => {
        throw new Error(`WebKitWebDriver ${method} ${path}: ${e.name === 'TimeoutError' ? 'no answer in 60 s' : e.message}`);
      });
    const json = await response.json();
    if (json.value?.error)
      throw new Error(`WebKitWebDriver ${method} ${path}: ${json.value.error}: ${json.value.message}`);
    return json.value;
  }

  on() {
    // Classic WebDriver carries no console or network events.
  }

  async goto(url, {waitUntil = 'load'} = {}) {
    await this.call('POST', '/url', {url});
    if (waitUntil === 'load')
      await waitForLoad(this, 'load');
  }
  async reload() {
    await this.call('POST', '/refresh', {});
    await waitForLoad(this, 'load');
  }
  async goBack() {
    await this.call('POST', '/back', {});
    await waitForLoad(this, 'load');
  }
  async goForward() {
    await this.call('POST', '/forward', {});
    await waitForLoad(this, 'load');
  }
  url() {
    return this.currentUrl;
  }
  async refreshUrl() {
    this.currentUrl = await this.call('GET', '/url');
    return this.currentUrl;
  }

  // The function runs in the page with its one argument; its result comes back as JSON.
  async evaluate(fn, arg) {
    if (typeof fn === 'string')
      return this.call('POST', '/execute/sync', {script: `${fn};\nreturn null;`, args: []});
    const source = `(${fn})`;
    const value = await this.call('POST', '/execute/async', {script: `const done = arguments[1];
      Promise.resolve().then(() => ${source}(arguments[0])).then(
        (v) => done({value: v === undefined ? null : v}),
        (e) => done({error: String(e && e.stack || e)}));`, args: [arg ?? null]});
    if (value.error)
      throw new Error(`in the page: ${value.error}`);
    return value.value;
  }

  focus(selector) {
    return this.evaluate((s) => document.querySelector(s).focus(), selector);
  }
  waitForSelector(selector, {timeout = 10000} = {}) {
    return poll(this, (s) => !!document.querySelector(s), selector, timeout, `waitForSelector ${selector}`);
  }
  // The viewport as a PNG, cut to `clip` by the page itself.
  async screenshot({clip} = {}) {
    const png = await this.call('GET', '/screenshot');
    if (!clip)
      return Buffer.from(png, 'base64');
    const cut = await this.evaluate(async ([data, c]) => {
      const img = new Image();
      img.src = `data:image/png;base64,${data}`;
      await img.decode();
      const canvas = document.createElement('canvas');
      canvas.width = c.width;
      canvas.height = c.height;
      canvas.getContext('2d').drawImage(img, c.x, c.y, c.width, c.height, 0, 0, c.width, c.height);
      return canvas.toDataURL('image/png').split(',')[1];
    }, [png, clip]);
    return Buffer.from(cut, 'base64');
  }

  // The window is sized so that its viewport has the size asked for: the browser's own
  // bars take what they take.
  async setViewportSize({width, height}) {
    let outer = {width, height}, inner = null;
    for (let i = 0; i < 4; ++i) {
      await this.call('POST', '/window/rect', {x: 0, y: 0, ...outer});
      inner = await this.evaluate(() => [innerWidth, innerHeight]).catch(() => null);
      if (!inner || (inner[0] === width && inner[1] === height))
        break;
      outer = {width: outer.width + width - inner[0], height: outer.height + height - inner[1]};
    }
    // Its toolbar keeps MiniBrowser's window at least 447 px wide: a narrower phone is
    // played as wide as that (still the phone layout), and the test says so.
    if (inner && (inner[0] < width || (inner[0] > width && inner[0] > kMiniBrowserNarrowest) || inner[1] !== height))
      throw new Error(`MiniBrowser shows ${inner[0]} × ${inner[1]}, not ${width} × ${height}`);
    if (inner && inner[0] !== width)
      this.notes.push(`MiniBrowser is at least ${inner[0]} px wide: ${width} × ${height} played at ${inner[0]} × ${height}`);
    this.currentViewport = inner ? {width: inner[0], height: inner[1]} : {width, height};
  }
  viewportSize() {
    return this.currentViewport;
  }
  context() {
    const session = this.session;
    return {
      close: async () => {
        if (session.ended)
          return;
        session.ended = true;
        await this.send('DELETE', '').catch(() => {});
      },
      newPage: async () => {
        const {handle} = await this.call('POST', '/window/new', {type: 'window'});
        const page = new WebKitPage(session, handle);
        page.version = session.version;
        await page.setViewportSize(this.currentViewport);
        return page;
      },
    };
  }
  addInitScript() {
    throw new Unsupported('classic WebDriver runs no script before the page\'s own');
  }
  // The last window of a session ends it.
  async close() {
    if (!this.session.windows.delete(this.handle))
      return;
    if (!this.session.windows.size)
      return this.context().close();
    await this.call('DELETE', '/window').catch(() => {});
    this.session.current = null;
  }
}

// ---- shared by the two adapters ----

// Two frames: what an input's default action does has been done by then.
function settle(page) {
  return page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

function locatorOf(page, selector) {
  return {
    boundingBox: () => page.evaluate((s) => {
      const el = document.querySelector(s);
      if (!el)
        return null;
      const r = el.getBoundingClientRect();
      return {x: r.left, y: r.top, width: r.width, height: r.height};
    }, selector),
    count: () => page.evaluate((s) => document.querySelectorAll(s).length, selector),
    getAttribute: (name) => page.evaluate(([s, n]) => document.querySelector(s).getAttribute(n), [selector, name]),
    innerText: () => page.evaluate((s) => document.querySelector(s).innerText, selector),
    async click() {
      const b = await this.boundingBox();
      // A box with nothing in it takes no click: say so, not a wait for what never comes.
      if (!b || !(b.width > 0 && b.height > 0))
        throw new Error(`click ${selector}: ${b ? `its box is ${b.width} × ${b.height}` : 'not there'}`);
      await page.mouse.click(b.x + b.width / 2, b.y + b.height / 2);
    },
  };
}

// Polls `fn(arg)` in the page until it is true; after `timeout` ms, an error that
// says how long it really waited, where the page was and what the last try met.
async function poll(page, fn, arg, timeout, what) {
  const start = Date.now();
  let last = 'false';
  for (;;) {
    try {
      if (await page.evaluate(fn, arg))
        return;
      last = 'false';
    } catch (e) {
      last = e.message;
    }
    if (Date.now() > start + timeout) {
      const at = await page.evaluate(() => `${location.href} (${document.readyState})`).catch((e) => e.message);
      throw new Error(`${what}: not there after ${timeout} ms (${Date.now() - start} ms waited); ` +
        `the page: ${at}; the last try: ${last}`);
    }
    await sleep(20);
  }
}

// Waits for the document's load (`load`), its parsing (`domcontentloaded`), or for
// the network to have been quiet a while after the load (`networkidle`).
// `leaving`: the document on screen is the one being left, and does not count.
async function waitForLoad(page, state, timeout = 15000, leaving = false) {
  const end = Date.now() + timeout;
  const wanted = state === 'domcontentloaded' ? ['interactive', 'complete'] : ['complete'];
  for (;;) {
    const ready = await page.evaluate((leaving) => (leaving && window.cincoLeaving ? 'leaving' : document.readyState),
      leaving).catch(() => 'loading');
    if (wanted.includes(ready))
      break;
    if (Date.now() > end)
      throw new Error(`waitForLoadState ${state}: still ${ready} after ${timeout} ms`);
    await sleep(20);
  }
  if (page.refreshUrl)
    await page.refreshUrl();
  if (state === 'networkidle')
    await sleep(500);
}
