// policy.test.mjs: every page's Content-Security-Policy: what it allows, that the game plays under it
// without a violation, and that a script it does not name is refused. SPDX-License-Identifier: GPL-2.0-or-later
//
// The browser side runs in the page (page.evaluate and an init script), so that
// any engine the harness drives runs it alike.
import assert from 'node:assert/strict';
import {createHash} from 'node:crypto';
import {promises as fs} from 'node:fs';
import path from 'node:path';
import {Game} from './play.mjs';

const kWinningGame = ['Button3', 'Button2', 'CheckBox2', 'CheckBox5', 'btnOk', 'CheckBox5', 'btnOk',
  'CheckBox1', 'btnOk'];

// Every page of the site, as the build wrote it.
async function sitePages(siteDir) {
  const names = (await fs.readdir(siteDir)).filter((f) => f.endsWith('.html')).sort();
  return Promise.all(names.map(async (name) => ({name, html: await fs.readFile(path.join(siteDir, name), 'utf8')})));
}

// A policy as directive name => its sources.
function parsePolicy(text) {
  return Object.fromEntries(text.split(';').map((d) => d.trim().split(/\s+/)).filter((d) => d[0])
    .map(([name, ...sources]) => [name, sources]));
}

const sha256 = (text) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`;

// Set before the page's own script runs: every violation the page reports, in
// window.cincoViolations (it survives no navigation: set again on each page).
function listenForViolations() {
  window.cincoViolations = [];
  document.addEventListener('securitypolicyviolation', (e) => {
    window.cincoViolations.push(`${e.effectiveDirective} ${e.blockedURI || '(inline)'} ` +
      `in ${e.sourceFile || location.pathname}:${e.lineNumber}`);
  });
}

// What a page may not run, each tried in the page: `ran` says whether it did.
const kInjections = {
  'an inline script': () => new Promise((resolve) => {
    const script = document.createElement('script');
    script.textContent = 'window.cincoRan = true';
    document.body.append(script);
    setTimeout(() => resolve(window.cincoRan === true), 50);
  }),
  'a script from a data: address': () => new Promise((resolve) => {
    const script = document.createElement('script');
    script.src = 'data:text/javascript,window.cincoRan=true';
    script.onload = () => resolve(window.cincoRan === true);
    script.onerror = () => resolve(false);
    document.body.append(script);
  }),
  'an inline event handler': () => new Promise((resolve) => {
    const button = document.createElement('button');
    button.setAttribute('onclick', 'window.cincoRan = true');
    document.body.append(button);
    button.click();
    button.remove();
    setTimeout(() => resolve(window.cincoRan === true), 50);
  }),
  // In a task of the page's own: a driver's evaluation may be let to eval.
  'eval': () => new Promise((resolve) => setTimeout(() => {
    try {
      resolve(eval('1 + 1') === 2); // eslint-disable-line no-eval
    } catch {
      resolve(false);
    }
  })),
  'new Function': () => new Promise((resolve) => setTimeout(() => {
    try {
      resolve(new Function('return 2')() === 2); // eslint-disable-line no-new-func
    } catch {
      resolve(false);
    }
  })),
};

export const tests = {
  async 'every page names its inline script and style by their hashes, and nothing else inline or from elsewhere'(t) {
    const pages = await sitePages(t.siteDir);
    assert.deepEqual(pages.map((p) => p.name), ['credits.html', 'index.html']);
    for (const {name, html} of pages) {
      const metas = [...html.matchAll(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/g)];
      assert.equal(metas.length, 1, `${name}: one policy`);
      // A policy covers only what comes after it: before it, the charset alone.
      assert.match(html.slice(0, metas[0].index), /^<!DOCTYPE html>\s*<html[^>]*>\s*<head>\s*<meta charset="utf-8">\s*$/,
        `${name}: the policy comes first`);
      const policy = parsePolicy(metas[0][1]);
      const inline = {script: [], style: []};
      for (const [, tag, text] of html.matchAll(/<(script|style)\b[^>]*>([\s\S]*?)<\/\1>/g))
        inline[tag].push(sha256(text));
      assert.doesNotMatch(html, /<script\b[^>]*\bsrc=|<link\b[^>]*rel="stylesheet"|\son[a-z]+=|\sstyle=/i,
        `${name}: no script, style sheet, handler or style attribute but the inline ones`);
      const scripts = inline.script.length ? ["'self'", ...inline.script, "'wasm-unsafe-eval'"] : undefined;
      assert.deepEqual(policy['script-src'], scripts, `${name}: scripts`);
      assert.deepEqual(policy['style-src'], inline.style, `${name}: styles`);
      assert.deepEqual(policy['default-src'], ["'none'"], name);
      assert.deepEqual(policy['object-src'], ["'none'"], name);
      assert.deepEqual(policy['base-uri'], ["'none'"], name);
      for (const directive of ['font-src', 'manifest-src', ...scripts ? ['connect-src', 'worker-src'] : []])
        assert.deepEqual(policy[directive], ["'self'"], `${name}: ${directive}`);
      // The tick of a box is a picture written into the style sheet.
      assert.deepEqual(policy['img-src'], ["'self'", 'data:'], `${name}: img-src`);
      assert.doesNotMatch(metas[0][1], /unsafe-inline|'unsafe-eval'|\*|https?:/, name);
    }
  },

  async 'the game plays to its end under the policy, the worker and the credits too, with no violation'(t) {
    const page = await t.open({serviceWorkers: 'allow', prepare: (p) => p.addInitScript(listenForViolations)});
    const applied = await page.evaluate(() => document.querySelector('meta[http-equiv="Content-Security-Policy"]') !== null);
    assert.ok(applied, 'the page carries its policy');
    // Everything the page asks for: faces, every picture, the program, the worker.
    assert.equal(await page.evaluate(() => navigator.serviceWorker.ready.then((r) => !!r.active)), true);
    await page.evaluate(() => Promise.all([...document.images].map((i) => i.decode())));
    const game = await new Game(page).start();
    for (const name of kWinningGame)
      await game.click(name);
    assert.deepEqual(await page.evaluate(() => window.cincoViolations), [], 'index.html');
    await page.evaluate(() => { location.href = 'credits.html'; });
    await page.waitForFunction(() => document.readyState === 'complete' && document.querySelector('h1'));
    assert.deepEqual(await page.evaluate(() => window.cincoViolations), [], 'credits.html');
  },

  async 'a script the policy does not name is refused, and reported'(t) {
    for (const page of [await t.open(), await t.open({url: new URL('credits.html', t.site).href, wait: false})]) {
      await page.evaluate(listenForViolations);
      const where = new URL(page.url()).pathname.split('/').pop() || 'index.html';
      const before = t.problems.length;
      for (const [what, inject] of Object.entries(kInjections)) {
        const ran = await page.evaluate(inject);
        assert.equal(ran, false, `${where}: ${what} ran`);
        const reported = await page.evaluate(() => new Promise((resolve) => {
          const seen = () => window.cincoViolations.length > 0;
          const start = performance.now();
          (function wait() {
            if (seen() || performance.now() - start > 2000)
              resolve(window.cincoViolations.splice(0));
            else
              setTimeout(wait, 10);
          })();
        }));
        assert.equal(reported.length, 1, `${where}: ${what} reported once: ${reported.join('; ')}`);
        assert.match(reported[0], /^script-src/, `${where}: ${what}`);
      }
      // The console says so too, as it should: those errors are the refusals.
      await new Promise((resolve) => setTimeout(resolve, 200));
      const after = t.problems.splice(before).filter((p) => !p.startsWith('console error'));
      t.problems.push(...after);
    }
  },
};
