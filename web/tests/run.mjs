// run.mjs: runs the browser tests against the built site, served on a loopback port.
// SPDX-License-Identifier: GPL-2.0-or-later
//
//   node web/tests/run.mjs SITE_DIR [FILTER...]
//
// Every *.test.mjs file here exports `tests`, an object of async functions, each
// given a fresh `t`. A test fails on a thrown error, or when any page it opened
// logged a console warning or error, failed a request or asked outside the site.
// The site is served from a subfolder, as a static host might.
import {readdirSync} from 'node:fs';
import path from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';
import {serve} from '../tools/server.mjs';
import {launch, openPage} from './harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const [siteDir, ...filters] = process.argv.slice(2);
if (!siteDir) {
  console.error('usage: node web/tests/run.mjs SITE_DIR [FILTER...]');
  process.exit(2);
}

const {server, url: site} = await serve(path.resolve(siteDir), {prefix: '/jogos/cinco-pistas/'});
const browser = await launch();
console.log(`Chromium ${browser.version()}, site at ${site}`);

let passed = 0, failed = 0;
const failures = [];
for (const file of readdirSync(here).filter((f) => f.endsWith('.test.mjs')).sort()) {
  const {tests} = await import(pathToFileURL(path.join(here, file)).href);
  for (const [name, fn] of Object.entries(tests)) {
    const id = `${file.replace('.test.mjs', '')}: ${name}`;
    if (filters.length && !filters.some((f) => id.includes(f)))
      continue;
    const contexts = [], problems = [], notes = [];
    const t = {
      site, siteDir: path.resolve(siteDir), browser, problems,
      note: (text) => notes.push(text),
      async open(options = {}) {
        const opened = await openPage(browser, site, {...options, problems});
        contexts.push(opened.context);
        return opened.page;
      },
    };
    const start = Date.now();
    let error = null;
    try {
      await fn(t);
    } catch (e) {
      error = e;
    }
    for (const c of contexts)
      await c.close().catch(() => {});
    if (!error && problems.length)
      error = new Error(`the page complained:\n  ${[...new Set(problems)].join('\n  ')}`);
    const time = `${((Date.now() - start) / 1000).toFixed(1)} s`;
    if (error) {
      failed++;
      failures.push(id);
      console.log(`FAIL ${id} (${time})\n  ${String(error.stack || error).split('\n').join('\n  ')}`);
    } else {
      passed++;
      console.log(`ok   ${id} (${time})`);
    }
    for (const n of notes)
      console.log(`     ${n}`);
  }
}

await browser.close();
server.close();
if (failures.length)
  console.log(`\nFailed:\n  ${failures.join('\n  ')}`);
console.log(`\nbrowser tests: ${passed} passed, ${failed} failed`);
process.exit(failed || !passed ? 1 : 0);
