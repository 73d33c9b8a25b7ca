// lighthouse.test.mjs: Lighthouse's four scores on the served site, as a phone and as a desktop
// see it. SPDX-License-Identifier: GPL-2.0-or-later
import assert from 'node:assert/strict';
import {execFile} from 'node:child_process';
import {promises as fs} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {promisify} from 'node:util';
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

async function check(t, form, extra) {
  const report = await lighthouse(t.site, extra);
  const {scores, lost, perfect} = summary(report);
  t.note(`${form}: ${scores} (Lighthouse ${report.lighthouseVersion})`);
  assert.ok(perfect, `${form}: ${scores}; lost points:\n  ${lost.join('\n  ')}`);
}

export const tests = {
  async 'Lighthouse scores 100 in all four categories on a phone'(t) {
    await check(t, 'mobile', []);
  },

  async 'Lighthouse scores 100 in all four categories on a desktop'(t) {
    await check(t, 'desktop', ['--preset=desktop']);
  },
};
