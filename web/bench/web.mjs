// web.mjs: the browser edition measured in headless Chromium: first paint, bytes, answers.
// SPDX-License-Identifier: GPL-2.0-or-later
//
//   node web/bench/web.mjs SITE_DIR [PAIRS] [GAMES] [SECTION...]
//
// SECTIONs (all unless named): paint, bytes, answers, phone, lighthouse.
//
// Prints Markdown tables (bench/web writes them into docs/performance.md):
// - first paint of the level-0 screen, A: the game's page, B: a plain HTML page
//   showing img_lv0 at 401 × 377, from the same server; interleaved pairs, each
//   load a first visit in a fresh context;
// - the bytes a first visit downloads, file by file;
// - one answer per level, from the click to the commit of the frame that shows
//   the next level, in main-thread time read from Chromium's trace;
// - on a phone-class profile (360 × 640, device scale 3, the CPU slowed down 4
//   times): first paint against the plain page, and each answer's Event Timing
//   duration (what INP counts) against an anchor page: the game's own page
//   without its program, whose taps make the same changes to the same elements;
// - Lighthouse's Performance (mobile) of the game's page and of that anchor,
//   runs interleaved, with the load average at each run and the game's long
//   tasks: where its blocking time goes.
import {createHash} from 'node:crypto';
import {mkdtempSync, readFileSync, symlinkSync, writeFileSync, rmSync, statSync} from 'node:fs';
import {loadavg, tmpdir} from 'node:os';
import path from 'node:path';
import {serve} from '../tools/server.mjs';
import {launchEngine} from '../tests/engines.mjs';
import {lighthouse} from '../tests/lighthouse.test.mjs';

const kSections = ['paint', 'bytes', 'answers', 'phone', 'lighthouse'];
const [siteDir, pairsArg = '20', gamesArg = '20', ...sectionArgs] = process.argv.slice(2);
const sections = new Set(sectionArgs.length ? sectionArgs : kSections);
if (!siteDir || [...sections].some((s) => !kSections.includes(s))) {
  console.error(`usage: node web/bench/web.mjs SITE_DIR [PAIRS] [GAMES] [${kSections.join('|')}...]`);
  process.exit(2);
}
const kPairs = Number(pairsArg), kGames = Number(gamesArg);
const kViewport = {width: 1024, height: 768};
const kDesktop = {viewport: kViewport};
const kPhone = {viewport: {width: 360, height: 640}, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const kThrottle = 4;
const kPhoneGames = 10;
const kLighthouseRuns = 3;

const median = (values) => {
  const v = [...values].sort((a, b) => a - b);
  const m = v.length >> 1;
  return v.length % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
};
const quantile = (values, q) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(q * values.length))];
const ms = (x) => x.toFixed(1);

// The site and the plain page side by side, on one server.
const root = mkdtempSync(path.join(tmpdir(), 'cinco-bench-web-'));
symlinkSync(path.resolve(siteDir), path.join(root, 'site'));
writeFileSync(path.join(root, 'plain.html'), '<!DOCTYPE html>\n<html lang="pt-BR"><head><meta charset="utf-8">' +
  '<title>img_lv0</title></head><body><img src="site/pictures/img_lv0@1x.png" ' +
  'srcset="site/pictures/img_lv0@1x.png 1x, site/pictures/img_lv0@2x.png 2x" width="401" height="377" ' +
  'alt="" elementtiming="img_lv0"></body></html>\n');
// For reference: the least a click that changes a text costs in the same browser.
writeFileSync(path.join(root, 'minimal.html'), '<!DOCTYPE html>\n<html lang="pt-BR"><head><meta charset="utf-8">' +
  '<title>minimal</title></head><body><button id="b" style="width:75px;height:57px">Azul</button>' +
  '<div id="t">000</div><script>var n=0;document.getElementById("b").addEventListener("click",' +
  'function(){document.getElementById("t").textContent=String(++n)})</script></body></html>\n');
const {server, url} = await serve(root);
const browser = (await launchEngine('chromium')).raw;

// A fresh context, and in it a page with the CPU slowed down `throttle` times.
async function newPage(profile, throttle = 1) {
  const context = await browser.newContext(profile);
  const page = await context.newPage();
  if (throttle !== 1)
    await (await context.newCDPSession(page)).send('Emulation.setCPUThrottlingRate', {rate: throttle});
  return {context, page};
}

// Loads a page in a fresh context; resolves to the paint times of the named elements.
async function firstPaint(address, names, profile = kDesktop, throttle = 1) {
  const {context, page} = await newPage(profile, throttle);
  await page.goto(address);
  const times = await page.evaluate((names) => new Promise((resolve) => {
    const seen = {};
    const fcp = () => performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? NaN;
    new PerformanceObserver((list) => {
      for (const e of list.getEntries())
        seen[e.identifier] = e.renderTime || e.loadTime;
      if (names.every((n) => n in seen))
        resolve({screen: Math.max(...names.map((n) => seen[n])), fcp: fcp()});
    }).observe({type: 'element', buffered: true});
    setTimeout(() => resolve({screen: NaN, fcp: fcp(), missing: names.filter((n) => !(n in seen))}), 10000);
  }), names);
  await context.close();
  if (Number.isNaN(times.screen))
    throw new Error(`${address}: never painted ${times.missing.join(', ')}`);
  return times;
}

async function paintPairs(profile = kDesktop, throttle = 1) {
  const game = url + 'site/', plain = url + 'plain.html';
  const a = [], b = [], ratios = [], fcpA = [], fcpB = [];
  for (let i = -1; i < kPairs; ++i) { // one warm-up pair first
    // Alternately A first and B first: the first of two loads may find a
    // renderer process waiting, the second start one.
    const loadA = () => firstPaint(game, ['img_lv0', 'lbl_problem', 'Label2', 'lbl_score'], profile, throttle);
    const loadB = () => firstPaint(plain, ['img_lv0'], profile, throttle);
    let ta, tb;
    if (i % 2 === 0) {
      ta = await loadA();
      tb = await loadB();
    } else {
      tb = await loadB();
      ta = await loadA();
    }
    if (i < 0)
      continue;
    a.push(ta.screen), b.push(tb.screen), ratios.push(ta.screen / tb.screen);
    fcpA.push(ta.fcp), fcpB.push(tb.fcp);
  }
  return [
    `| median of ${kPairs} pairs | A: the game | B: plain page with img_lv0 | A/B |`,
    '|---|---:|---:|---:|',
    `| level-0 screen painted (ms) | ${ms(median(a))} | ${ms(median(b))} | **${median(ratios).toFixed(2)}** per pair (${(median(a) / median(b)).toFixed(2)} of medians) |`,
    `| first contentful paint (ms) | ${ms(median(fcpA))} | ${ms(median(fcpB))} | ${(median(fcpA) / median(fcpB)).toFixed(2)} |`,
    '',
    'A is painted when the question, the two score labels (the three faces) and the picture are; B when its picture is.',
    'Goal: A/B ≤ 1.5.',
  ].join('\n');
}

// What a first visit downloads, file by file, on a screen of the given density.
async function visitBytes(deviceScaleFactor) {
  const context = await browser.newContext({viewport: kViewport, deviceScaleFactor});
  const page = await context.newPage();
  const responses = [];
  page.on('requestfinished', (r) => responses.push(r));
  await page.goto(url + 'site/');
  await page.waitForSelector('#Form1[data-ready]', {state: 'attached'});
  await page.waitForLoadState('networkidle');
  const files = [];
  for (const r of responses) {
    const sizes = await r.sizes();
    files.push({name: r.url().replace(url + 'site/', '') || 'index.html',
      bytes: sizes.responseBodySize + sizes.responseHeadersSize});
  }
  await context.close();
  const groups = {};
  for (const f of files) {
    const group = f.name.startsWith('pictures/') ? 'pictures (6)' : f.name.startsWith('fonts/') ? 'faces, WOFF2 (3)' : f.name;
    groups[group] = (groups[group] ?? 0) + f.bytes;
  }
  return {groups, requests: files.length, total: files.reduce((s, f) => s + f.bytes, 0)};
}

async function firstVisitBytes() {
  const scales = [1, 2];
  const visits = [];
  for (const scale of scales)
    visits.push(await visitBytes(scale));
  const wasm = statSync(path.join(siteDir, 'cinco.wasm')).size;
  const kib = (n) => (n / 1024).toFixed(1);
  const names = Object.keys(visits[0].groups).sort((x, y) => visits[0].groups[y] - visits[0].groups[x]);
  return [
    `| first visit, KiB | ${scales.map((s) => `device scale ${s}`).join(' | ')} |`,
    `|---|${scales.map(() => '---:').join('|')}|`,
    ...names.map((g) => `| ${g} | ${visits.map((v) => kib(v.groups[g] ?? 0)).join(' | ')} |`),
    `| **total** | ${visits.map((v) => `**${kib(v.total)}** (${(v.total / 1048576).toFixed(2)} MiB, ${v.requests} requests)`).join(' | ')} |`,
    '',
    `\`cinco.wasm\` on disk: **${kib(wasm)} KiB**. Bytes as transferred (bodies and headers; the server does not compress).`,
    'Each screen fetches the pictures of its density only (srcset).',
    'Goals: at most 1 MiB in all at device scale 1 (no heavier than before, 0.8 MiB) and 2 MiB at device scale 2; the `.wasm` at most 300 KiB.',
  ].join('\n');
}

// Main-thread work in a trace, from the click to the end of the first Commit after it.
const kFrameWork = new Set(['EventDispatch', 'UpdateLayoutTree', 'Layout', 'PrePaint', 'Paint', 'Layerize', 'Commit']);
function answerCost(events) {
  const click = events.find((e) => e.name === 'EventDispatch' && e.args?.data?.type === 'click');
  if (!click)
    throw new Error('no click in the trace');
  const work = events.filter((e) => e.ph === 'X' && e.tid === click.tid && e.ts >= click.ts &&
    kFrameWork.has(e.name)).sort((x, y) => x.ts - y.ts);
  const commit = work.find((e) => e.name === 'Commit');
  if (!commit)
    throw new Error('no frame committed after the click');
  let cpu = 0, end = 0;
  for (const e of work) {
    if (e.ts > commit.ts)
      break;
    if (e.ts + e.dur <= end)
      continue; // inside one already counted
    cpu += (e.tdur ?? e.dur) / 1000;
    end = e.ts + e.dur;
  }
  return {cpu, latency: (commit.ts + commit.dur - click.ts) / 1000};
}

// One click traced alone: the main-thread cost of what it sets off.
async function tracedClick(page, click) {
  await browser.startTracing(page, {categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline']});
  await click();
  await page.waitForTimeout(100);
  const trace = JSON.parse((await browser.stopTracing()).toString());
  return answerCost(trace.traceEvents ?? trace);
}

async function answers() {
  const answers = [[[], 'Button3'], [[], 'Button2'], [['CheckBox2', 'CheckBox5'], 'btnOk'],
    [['CheckBox5'], 'btnOk'], [['CheckBox1'], 'btnOk']];
  const cpu = answers.map(() => []), latency = answers.map(() => []), tick = [], minimal = [];
  for (let g = 0; g < kGames; ++g) {
    const context = await browser.newContext({viewport: kViewport});
    const page = await context.newPage();
    await page.goto(url + 'site/');
    await page.waitForSelector('#Form1[data-ready]', {state: 'attached'});
    // Settled: every picture loaded and decoded, as when a player starts to answer.
    await page.evaluate(() => Promise.all([...document.images].map((i) => i.decode())));
    await page.waitForTimeout(200);
    const form = await page.locator('#Form1').boundingBox();
    const at = (name) => async () => {
      const box = await page.locator(`#${name}`).boundingBox();
      await page.mouse.click(box.x + box.width - 3, box.y + box.height / 2);
    };
    for (const [level, [boxes, answer]] of answers.entries()) {
      for (const [i, b] of boxes.entries()) {
        if (level === 2 && i === 0) // for reference: a tick, which changes no level
          tick.push((await tracedClick(page, at(b))).cpu);
        else
          await at(b)();
      }
      await page.mouse.move(form.x + 1, form.y + 300);
      await page.waitForTimeout(50);
      const cost = await tracedClick(page, at(answer));
      cpu[level].push(cost.cpu);
      latency[level].push(cost.latency);
    }
    const lvl5 = await page.evaluate(() => document.getElementById('img_final').checkVisibility());
    if (!lvl5)
      throw new Error('the game did not reach its last screen');
    await page.goto(url + 'minimal.html');
    await page.mouse.click(20, 20);
    await page.waitForTimeout(100);
    minimal.push((await tracedClick(page, () => page.mouse.click(20, 20))).cpu);
    await context.close();
  }
  const shown = ['1', '2', '3', '4', '5 (game over)'];
  const ms3 = (x) => x.toFixed(3);
  const row = (label, values, wall) => `| ${label} | **${ms3(median(values))}** | ${ms3(quantile(values, 0.9))} | ` +
    `${ms3(Math.max(...values))} | ${wall === undefined ? '' : ms(median(wall))} |`;
  return [
    '| level shown | main thread, median (ms) | p90 (ms) | max (ms) | click to frame committed, median (ms) |',
    '|---|---:|---:|---:|---:|',
    ...shown.map((s, i) => row(s, cpu[i], latency[i])),
    row('for reference: a tick of a box, no new level', tick),
    row('for reference: a page of one button and one text, the click changing the text', minimal),
    '',
    `${kGames} games, each answer alone in a trace. Main thread: the click's handlers (the rules in WebAssembly and`,
    'the DOM changes), style, layout, pre-paint, paint, layerize and commit of the next frame, in thread time.',
    'The last column is wall time and includes the wait for the next frame (60 Hz). Goal: main thread under 2 ms.',
  ].join('\n');
}

// The winning game, tap by tap: the answers are measured, the ticks are not.
const kSteps = [['Button3', true], ['Button2', true], ['CheckBox2', false], ['CheckBox5', false],
  ['btnOk', true], ['CheckBox5', false], ['btnOk', true], ['CheckBox1', false], ['btnOk', true]];

// What every control shows, for the changes a tap makes.
function snapshot(page) {
  return page.evaluate(() => {
    const out = {announce: document.getElementById('anuncio').textContent};
    for (const el of document.querySelectorAll('#Form1 .control')) {
      out[`hidden ${el.id}`] = el.hidden;
      if (!el.matches('.panel, .picture'))
        out[`text ${el.id}`] = (el.querySelector('.caption') || el).textContent;
      const box = el.querySelector('input');
      if (box)
        out[`checked ${el.id}`] = box.checked;
    }
    return out;
  });
}

// The changes each tap of the winning game makes to the page, taken from the game itself.
async function recordChanges() {
  const {context, page} = await newPage(kPhone);
  await page.goto(url + 'site/');
  await page.waitForSelector('#Form1[data-ready]', {state: 'attached'});
  const changes = [];
  for (const [name] of kSteps) {
    const before = await snapshot(page);
    await page.tap(`#${name}`);
    const after = await snapshot(page);
    changes.push(Object.keys(after).filter((k) => after[k] !== before[k]).map((k) => [k, after[k]]));
  }
  await context.close();
  return changes;
}

// The anchor: the site's own page without its script, the other pictures sent
// for once the page has loaded, and each tap making the recorded changes in the
// click's task.
function anchorPage(changes) {
  const html = readFileSync(path.join(siteDir, 'index.html'), 'utf8');
  const script = `<script>(function(){var changes=${JSON.stringify(changes)},n=0,f=document.getElementById('Form1');` +
    "addEventListener('load',function(){document.querySelectorAll('img[data-src]').forEach(function(i){" +
    "i.src=i.dataset.src});f.dataset.ready=''});" +
    "function on(e){var c=e.target.closest('.control');if(!c||(c.classList.contains('box')?e.type!=='change':" +
    "e.type!=='click'||c.tagName!=='BUTTON'))return;(changes[n++]||[]).forEach(function(ch){" +
    "var k=ch[0].split(' '),el=document.getElementById(k[1]);" +
    "if(k[0]==='announce')document.getElementById('anuncio').textContent=ch[1];" +
    "else if(k[0]==='hidden')el.hidden=ch[1];else if(k[0]==='checked')el.querySelector('input').checked=ch[1];" +
    "else(el.querySelector('.caption')||el).textContent=ch[1]});" +
    "queueMicrotask(function(){if(!document.activeElement.checkVisibility())f.focus({preventScroll:true})})}" +
    "f.addEventListener('click',on);f.addEventListener('change',on)})()</script>";
  // The page's policy stays, naming the anchor's script in place of the page's.
  const hash = `'sha256-${createHash('sha256').update(script.slice(8, -9)).digest('base64')}'`;
  return html.replace('<head>', '<head>\n<base href="site/">').replace(/<script>[\s\S]*?<\/script>/, script)
    .replace(/'sha256-[^']*'( 'wasm-unsafe-eval')/, `${hash}$1`);
}

let anchorWritten = false;
async function writeAnchor() {
  if (!anchorWritten)
    writeFileSync(path.join(root, 'anchor.html'), anchorPage(await recordChanges()));
  anchorWritten = true;
}

// Each answer's Event Timing duration, from the tap to the next frame, on the
// phone-class profile: the game's page and the anchor, a fresh context a game each.
async function phoneAnswers() {
  await writeAnchor();
  const pages = {game: url + 'site/', anchor: url + 'anchor.html'};
  const durations = {game: [], anchor: []};
  let under = {game: 0, anchor: 0};
  const playOne = async (which) => {
    const {context, page} = await newPage(kPhone, kThrottle);
    await page.addInitScript(() => {
      window.cincoEvents = [];
      new PerformanceObserver((list) => {
        for (const e of list.getEntries())
          if (e.interactionId)
            window.cincoEvents.push([e.interactionId, e.duration]);
      }).observe({type: 'event', durationThreshold: 16, buffered: true});
    });
    await page.goto(pages[which]);
    await page.waitForSelector('#Form1[data-ready]', {state: 'attached'});
    await page.evaluate(() => Promise.all([...document.images].map((i) => i.decode())));
    await page.waitForTimeout(300);
    for (const [level, [name, answer]] of kSteps.entries()) {
      const seen = await page.evaluate(() => window.cincoEvents.length);
      await page.tap(`#${name}`);
      await page.waitForTimeout(400);
      if (!answer)
        continue;
      const events = (await page.evaluate(() => window.cincoEvents)).slice(seen);
      // An interaction lasts as long as its longest event; none at all: under 16 ms.
      const longest = events.reduce((m, [, d]) => Math.max(m, d), 0);
      if (!longest)
        under[which]++;
      durations[which].push([level, longest || 16]);
    }
    if (!await page.evaluate(() => document.getElementById('img_final').checkVisibility()))
      throw new Error(`${which}: the game did not reach its last screen`);
    await context.close();
  };
  for (let g = 0; g < kPhoneGames; ++g) {
    // Alternately the game first and the anchor first.
    for (const which of g % 2 ? ['anchor', 'game'] : ['game', 'anchor'])
      await playOne(which);
  }
  const stat = (list) => `${ms(median(list))} / ${ms(quantile(list, 0.95))}`;
  const levels = [...new Set(durations.game.map(([l]) => l))];
  const of = (which, level) => durations[which].filter(([l]) => level === undefined || l === level).map(([, d]) => d);
  const shown = ['1', '2', '3', '4', '5 (game over)'];
  const all = {game: of('game'), anchor: of('anchor')};
  return [
    '| answer, level shown | the game: median / p95 (ms) | anchor: median / p95 (ms) |',
    '|---|---:|---:|',
    ...levels.map((l, i) => `| ${shown[i]} | ${stat(of('game', l))} | ${stat(of('anchor', l))} |`),
    `| **all ${all.game.length} answers** | **${stat(all.game)}** | **${stat(all.anchor)}** |`,
    '',
    `${kPhoneGames} games each, 360 × 640 at device scale 3, touch, CPU slowed down ${kThrottle} times; the duration of`,
    'the tap\'s interaction (its longest event, from the touch to the next frame, in 8 ms steps) as Event Timing',
    `reports it. Interactions under 16 ms are not reported, and counted as 16 (game: ${under.game}, anchor: ${under.anchor}).`,
    'Goal: median within 8 ms of the anchor\'s, 95th percentile within 16.',
    `Median difference: **${ms(median(all.game) - median(all.anchor))} ms**; 95th percentile: ` +
      `**${ms(quantile(all.game, 0.95) - quantile(all.anchor, 0.95))} ms**.`,
  ].join('\n');
}

// Lighthouse (mobile: a mid-range phone, the CPU slowed down 4 times, a slow
// network) on the game's page and on the anchor, runs interleaved, each pair
// in the other order than the one before; the load average before each run.
async function lighthouseRuns() {
  await writeAnchor();
  const pages = {game: url + 'site/', anchor: url + 'anchor.html'};
  const runs = {game: [], anchor: []};
  for (let i = 0; i < kLighthouseRuns; ++i) {
    for (const which of i % 2 ? ['anchor', 'game'] : ['game', 'anchor']) {
      const load = loadavg()[0];
      const report = await lighthouse(pages[which], ['--only-categories=performance']);
      const audit = (id) => report.audits[id];
      runs[which].push({load, score: Math.round(report.categories.performance.score * 100),
        tbt: audit('total-blocking-time').numericValue, lcp: audit('largest-contentful-paint').numericValue,
        fcp: audit('first-contentful-paint').numericValue, si: audit('speed-index').numericValue,
        tasks: audit('long-tasks').details?.items ?? [], bootup: audit('bootup-time').details?.items ?? [],
        work: Object.fromEntries((audit('mainthread-work-breakdown').details?.items ?? [])
          .map((w) => [w.groupLabel, w.duration]))});
    }
  }
  const med = (which, key) => median(runs[which].map((r) => r[key]));
  const row = (label, key, unit = '') => `| ${label} | ${runs.game.map((r) => Math.round(r[key]) + unit).join(', ')} | ` +
    `${runs.anchor.map((r) => Math.round(r[key]) + unit).join(', ')} | **${Math.round(med('game', key))}** | ` +
    `**${Math.round(med('anchor', key))}** | ${Math.round(med('game', key) - med('anchor', key))} |`;
  // Each page's run with its median blocking time: its long tasks, by what ran them.
  const middleOf = (which) => [...runs[which]].sort((a, b) => a.tbt - b.tbt)[runs[which].length >> 1];
  const middle = middleOf('game'), anchorMiddle = middleOf('anchor');
  const short = (address) => address.replace(url, '') || '(browser)';
  const groups = [...new Set([...Object.keys(middle.work), ...Object.keys(anchorMiddle.work)])];
  return [
    `| Lighthouse ${kLighthouseRuns} runs each, interleaved | the game, each run | anchor, each run | game, median | anchor, median | difference |`,
    '|---|---|---|---:|---:|---:|',
    row('**Performance**', 'score'),
    row('total blocking time (ms)', 'tbt'),
    row('largest contentful paint (ms)', 'lcp'),
    row('first contentful paint (ms)', 'fcp'),
    row('speed index (ms)', 'si'),
    `| load average (1 min) before the run | ${runs.game.map((r) => r.load.toFixed(1)).join(', ')} | ` +
      `${runs.anchor.map((r) => r.load.toFixed(1)).join(', ')} | | | |`,
    '',
    `The game's run of median blocking time (${Math.round(middle.tbt)} ms): its long tasks (start, duration, what ran them):`,
    '',
    ...middle.tasks.map((task) => `- ${Math.round(task.startTime)} ms, ${Math.round(task.duration)} ms: ${short(task.url)}`),
    '',
    `The anchor's run of median blocking time (${Math.round(anchorMiddle.tbt)} ms): its long tasks:`,
    '',
    ...anchorMiddle.tasks.map((task) => `- ${Math.round(task.startTime)} ms, ${Math.round(task.duration)} ms: ${short(task.url)}`),
    '',
    '| main-thread work in those runs (ms) | the game | anchor |',
    '|---|---:|---:|',
    ...groups.map((g) => `| ${g} | ${Math.round(middle.work[g] ?? 0)} | ${Math.round(anchorMiddle.work[g] ?? 0)} |`),
    '',
    'Script work in the game\'s run, by file (total / evaluation / parsing and compiling, ms):',
    '',
    ...middle.bootup.map((b) => `- ${short(b.url)}: ${Math.round(b.total)} / ${Math.round(b.scripting)} / ${Math.round(b.scriptParseCompile)}`),
    '',
    'Lighthouse 12.2.3 as a phone (its defaults: the CPU slowed down 4 times, a slow 4G network), on the page',
    'alone; the anchor is the same page without its scripts, whose taps apply the next screen by its own few lines.',
    'Goal: the game\'s median Performance within 1 point of the anchor\'s.',
  ].join('\n');
}

try {
  console.log(`Chromium ${browser.version()}\n`);
  if (sections.has('paint'))
    console.log('### First paint\n\n' + await paintPairs() + '\n');
  if (sections.has('bytes'))
    console.log('### First visit\n\n' + await firstVisitBytes() + '\n');
  if (sections.has('answers'))
    console.log('### Answers\n\n' + await answers() + '\n');
  if (sections.has('phone'))
    console.log(`### On a phone-class profile\n\nFirst paint, 360 × 640 at device scale 3, CPU slowed down ${kThrottle} times:\n\n` +
      await paintPairs(kPhone, kThrottle) + '\n\nAnswers:\n\n' + await phoneAnswers() + '\n');
  if (sections.has('lighthouse'))
    console.log('### Lighthouse\n\n' + await lighthouseRuns());
} finally {
  await browser.close();
  server.close();
  rmSync(root, {recursive: true, force: true});
}
