// lighthouse.test.mjs: Lighthouse's four scores on the served site, as a phone and as a desktop
// see it. SPDX-License-Identifier: GPL-2.0-or-later
import assert from 'node:assert/strict';
import {execFile} from 'node:child_process';
import {promises as fs} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {promisify} from 'node:util';
import {kLanguages} from './design.mjs';
import {kChromium} from './harness.mjs';

const kLighthouse = path.join(path.dirname(fileURLToPath(import.meta.url)), '../node_modules/.bin/lighthouse');

// One run of Lighthouse (its own Chromium, as it starts it) on the site: its report.
export async function lighthouse(url, extra = []) {
  const dir = await fs.mkdtemp(path.join(os.tmpdir(), 'cinco-lighthouse-'));
  try {
    const report = path.join(dir, 'report.json');
    await promisify(execFile)(kLighthouse, [url, '--output=json', `--output-path=${report}`, '--quiet',
      '--chrome-flags=--headless=new --no-sandbox --disable-gpu', ...extra],
    {env: {...process.env, CHROME_PATH: kChromium}, maxBuffer: 1 << 24});
    return JSON.parse(await fs.readFile(report, 'utf8'));
  } finally {
    await fs.rm(dir, {recursive: true, force: true});
  }
}

// "performance 100, accessibility 96, ..." and every audit that lost points, one a line.
export function summary(report) {
  const scores = [], lost = [];
  for (const [id, category] of Object.entries(report.categories)) {
    scores.push(`${id} ${Math.round(category.score * 100)}`);
    for (const ref of category.auditRefs) {
      const audit = report.audits[ref.id];
      if (ref.weight > 0 && audit.score !== null && audit.score < 1)
        lost.push(`${id}: ${ref.id} (score ${audit.score}${audit.displayValue ? `, ${audit.displayValue}` : ''})`);
    }
  }
  return {scores: scores.join(', '), lost, perfect: Object.values(report.categories).every((c) => c.score === 1)};
}

// Accessibility, Best Practices and SEO judge the page alone: 100, every run.
// Performance also judges the machine: its Total Blocking Time is Chromium's own
// work on a 13 KB page, multiplied by four on the phone profile, and it follows the
// load of a shared 2-core machine (docs/performance.md: the same blocking time with
// no program at all). So Performance gets up to three runs: 100 passes at once, and
// the best of three must reach kPerformanceFloor, which a page that did work of its
// own at load (the old rehearsal of a whole game, say) stays below.
const kPerformanceFloor = 90;

// The English page is the Portuguese one's files and work in other words: it gets
// one run, held to the same scores and to the floor, and the machine's noise is
// left to the Portuguese page's runs.
async function check(t, form, extra) {
  for (const [language, {page}] of Object.entries(kLanguages))
    await checkPage(t, new URL(page, t.site).href, `${form}, ${language}`, extra, language === 'pt' ? 3 : 1);
}

async function checkPage(t, url, form, extra, runs) {
  let best = -1;
  for (let run = 1; run <= runs && best < 100; ++run) {
    const report = await lighthouse(url, extra);
    const {scores, lost} = summary(report);
    t.note(`${form}, run ${run}: ${scores} (Lighthouse ${report.lighthouseVersion})`);
    for (const [id, category] of Object.entries(report.categories)) {
      if (id !== 'performance')
        assert.equal(category.score, 1, `${form}: ${scores}; lost points:\n  ${lost.join('\n  ')}`);
    }
    best = Math.max(best, Math.round(report.categories.performance.score * 100));
    if (best < 100)
      t.note(`  performance lost: ${lost.filter((l) => l.startsWith('performance')).join('; ')}`);
  }
  assert.ok(best >= kPerformanceFloor, `${form}: performance at best ${best} in ${runs} run(s)`);
}

export const tests = {
  async 'Lighthouse: 100 for accessibility, best practices and SEO on a phone, in each language; performance as the machine allows'(t) {
    t.needs(['chromium'], 'Lighthouse audits in Chromium alone');
    await check(t, 'mobile', []);
  },

  async 'Lighthouse: 100 for accessibility, best practices and SEO on a desktop, in each language; performance as the machine allows'(t) {
    t.needs(['chromium'], 'Lighthouse audits in Chromium alone');
    await check(t, 'desktop', ['--preset=desktop']);
  },
};
