// run.mjs: runs the browser tests against the built site, served on a loopback port, in
// each engine. SPDX-License-Identifier: GPL-2.0-or-later
//
//   node web/tests/run.mjs SITE_DIR [FILTER...]
//
// Every *.test.mjs file here exports `tests`, an object of async functions, each
// given a fresh `t`; each runs once in every engine of CINCO_WEB_ENGINES (a
// comma-separated list; chromium,firefox,webkit unless told). A test fails on a
// thrown error, or when any page it opened logged a console warning or error,
// failed a request or asked outside the site. What an engine cannot do here
// (engines.mjs's Unsupported, or t.needs) is printed as such, never skipped silently.
// The site is served from a subfolder, as a static host might.
import {readdirSync} from 'node:fs';
import path from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';
import {serve} from '../tools/server.mjs';
import {kEngines, launchEngine, Unsupported} from './engines.mjs';
import {openPage} from './harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const [siteDir, ...filters] = process.argv.slice(2);
if (!siteDir) {
  console.error('usage: node web/tests/run.mjs SITE_DIR [FILTER...]');
  process.exit(2);
}
const engines = (process.env.CINCO_WEB_ENGINES || kEngines.join(',')).split(',').filter(Boolean);

// Files held back by the server until released: {file: {requested, released}}.
const holds = new Map();
const {server, url: site} = await serve(path.resolve(siteDir), {prefix: '/jogos/cinco-pistas/',
  hold: (urlPath) => {
    const h = holds.get(urlPath.replace(/.*\//, ''));
    if (!h)
      return null;
    h.requested();
    return h.released;
  }});

const modules = [];
for (const file of readdirSync(here).filter((f) => f.endsWith('.test.mjs')).sort())
  modules.push([file, (await import(pathToFileURL(path.join(here, file)).href)).tests]);

let passed = 0, failed = 0, unsupported = 0;
const failures = [], times = [];
for (const name of engines) {
  const engineStart = Date.now();
  const engine = await launchEngine(name);
  console.log(`\n${engine.title} ${engine.version}, site at ${site}`);
  for (const [file, tests] of modules) {
    for (const [title, fn] of Object.entries(tests)) {
      const id = `${file.replace('.test.mjs', '')}: ${title}`;
      if (filters.length && !filters.some((f) => id.includes(f) || `${name} ${id}`.includes(f)))
        continue;
      const pages = [], problems = [], notes = [], cleanups = [];
      const t = {
        site, siteDir: path.resolve(siteDir), engine, browser: engine.raw, problems,
        note: (text) => notes.push(text),
        // `fn` runs once the test has ended, after its pages are closed.
        finally: (fn) => cleanups.push(fn),
        // Throws Unsupported unless the engine is one of `names`.
        needs(names, why) {
          if (!names.includes(name))
            throw new Unsupported(why);
        },
        // A page of the site; `at`: of another copy of it, served at that address.
        async open({at = site, ...options} = {}) {
          const opened = await openPage(engine, at, {...options, problems});
          pages.push(opened.page);
          return opened.page;
        },
        // The server holds `file` back until release(); `asked` resolves once it is asked for.
        holdBack(file) {
          const h = {};
          h.asked = new Promise((resolve) => { h.requested = resolve; });
          h.released = new Promise((resolve) => { h.release = () => { holds.delete(file); resolve(); }; });
          holds.set(file, h);
          return h;
        },
      };
      const start = Date.now();
      let error = null;
      try {
        await fn(t);
      } catch (e) {
        error = e;
      }
      for (const h of holds.values())
        h.release();
      for (const p of pages) {
        notes.push(...(p.notes ?? []));
        await p.context().close().catch(() => {});
      }
      for (const fn of cleanups.reverse())
        await fn();
      if (!error && problems.length)
        error = new Error(`the page complained:\n  ${[...new Set(problems)].join('\n  ')}`);
      const time = `${((Date.now() - start) / 1000).toFixed(1)} s`;
      if (error instanceof Unsupported) {
        unsupported++;
        console.log(`not  ${name} ${id} (${time})\n     cannot in ${engine.title} here: ${error.message}`);
      } else if (error) {
        failed++;
        failures.push(`${name} ${id}`);
        console.log(`FAIL ${name} ${id} (${time})\n  ${String(error.stack || error).split('\n').join('\n  ')}`);
      } else {
        passed++;
        console.log(`ok   ${name} ${id} (${time})`);
      }
      for (const n of new Set(notes))
        console.log(`     ${n}`);
    }
  }
  await engine.close();
  times.push(`${engine.title} ${((Date.now() - engineStart) / 1000).toFixed(0)} s`);
}

server.close();
if (failures.length)
  console.log(`\nFailed:\n  ${failures.join('\n  ')}`);
console.log(`\nbrowser tests: ${passed} passed, ${failed} failed, ${unsupported} not possible in an engine here` +
  ` (time: ${times.join(', ')})`);
process.exit(failed || !passed ? 1 : 0);
