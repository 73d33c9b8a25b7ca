// phone.test.mjs: below 715 × 661 the page lays the controls out for a phone; from there up, the window at 1:1.
// SPDX-License-Identifier: GPL-2.0-or-later
import assert from 'node:assert/strict';
import {kColours, kLanguages, kPictures} from './design.mjs';
import {kPhones, windowBox} from './harness.mjs';
import {Game} from './play.mjs';

// A new window size takes effect at the next frame.
async function resize(page, width, height) {
  await page.setViewportSize({width, height});
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

async function pageFits(page) {
  return page.evaluate(() => ({
    scrolls: document.scrollingElement.scrollWidth > innerWidth ||
        document.scrollingElement.scrollHeight > innerHeight,
    transform: getComputedStyle(document.getElementById('Form1')).transform,
  }));
}

// The shown controls' boxes in page coordinates, their captions' sizes, and the page's.
function measure(page) {
  return page.evaluate(async () => {
    await Promise.all([...document.images].filter((i) => i.checkVisibility()).map((i) => i.decode()));
    const controls = {};
    for (const el of document.querySelectorAll('#Form1 .control')) {
      if (!el.checkVisibility())
        continue;
      const r = el.getBoundingClientRect();
      const text = el.querySelector('.caption') || el;
      const img = el.querySelector('img')?.getBoundingClientRect();
      controls[el.id] = {left: r.left + scrollX, top: r.top + scrollY, right: r.right + scrollX,
        bottom: r.bottom + scrollY, width: r.width, height: r.height,
        font: parseFloat(getComputedStyle(text).fontSize),
        whole: el.scrollWidth <= el.clientWidth && el.scrollHeight <= el.clientHeight,
        img: img && {width: img.width, height: img.height, right: img.right + scrollX}};
    }
    const root = document.scrollingElement;
    return {controls, width: innerWidth, height: innerHeight, scrollWidth: root.scrollWidth,
      scrollHeight: root.scrollHeight, background: getComputedStyle(document.body).backgroundColor,
      scheme: getComputedStyle(document.documentElement).colorScheme};
  });
}

const kAnswers = /^(Button\d|CheckBox\d|btnOk|btn_sair)$/;

// What is wrong with one screen of the phone layout, one a line.
function phoneFaults(m) {
  const out = [];
  const shown = Object.entries(m.controls).filter(([name]) => name !== 'Panel1');
  for (const [name, c] of shown) {
    if (kAnswers.test(name) && (c.width < 44 || c.height < 44 || c.font < 14))
      out.push(`${name}: ${c.width} × ${c.height}, caption ${c.font} px`);
    if (c.right > m.width + 0.5 || (c.img && c.img.right > m.width + 0.5))
      out.push(`${name}: beyond the right edge (${c.right})`);
    if (!c.whole && !c.img)
      out.push(`${name}: its text does not show whole`);
  }
  if (m.controls.lbl_problem.font < 16)
    out.push(`lbl_problem: ${m.controls.lbl_problem.font} px`);
  for (const [i, [a, ca]] of shown.entries())
    for (const [b, cb] of shown.slice(i + 1))
      if (ca.left < cb.right - 0.5 && cb.left < ca.right - 0.5 && ca.top < cb.bottom - 0.5 && cb.top < ca.bottom - 0.5)
        out.push(`${a} and ${b} overlap`);
  if (m.scrollWidth > m.width)
    out.push(`the page scrolls sideways: ${m.scrollWidth} > ${m.width}`);
  if (m.height >= 700 && m.width < m.height && m.scrollHeight > m.height)
    out.push(`the level does not fit the screen: ${m.scrollHeight} > ${m.height}`);
  const [name, picture] = Object.entries(m.controls).find(([, c]) => c.img);
  const [w, h] = kPictures[name].drawn;
  if (Math.abs(picture.img.width / picture.img.height - w / h) > 0.02)
    out.push(`${name}: drawn ${picture.img.width} × ${picture.img.height}, not ${w}:${h}`);
  return out;
}

// The phones that show the English page; the others, the Portuguese.
const kEnglishPhones = new Set(['small', 'side']);

export const tests = {
  async 'on phones upright and on their side: touch targets, text sizes, no sideways scroll, in each language'(t) {
    for (const [phone, options] of Object.entries(kPhones)) {
      // The theme is light, whatever the system prefers.
      const language = kEnglishPhones.has(phone) ? 'en' : 'pt';
      const page = await t.open({url: new URL(kLanguages[language].page, t.site).href, ...options,
        colorScheme: 'dark'});
      const game = await new Game(page, {phone: true}).start();
      const faults = [];
      const check = async () => {
        const m = await measure(page);
        faults.push(...phoneFaults(m).map((f) => `${phone} (${language}), level ${game.rules.lvl}: ${f}`));
        if (m.background !== 'rgb(227, 229, 234)' || m.scheme !== 'light')
          faults.push(`${phone}: background ${m.background}, colour scheme ${m.scheme}`);
        return m;
      };
      const first = await check();
      // Upright on a tall screen, the picture takes the whole width inside the margins.
      if (phone === 'tall')
        assert.ok(Math.abs(first.controls.img_lv0.img.width - first.controls.lbl_problem.width) < 1,
          `img_lv0 is ${first.controls.img_lv0.img.width} px wide`);
      for (const step of [['Button3'], ['Button2'], ['CheckBox2', 'CheckBox5', 'btnOk'],
        ['CheckBox5', 'btnOk'], ['CheckBox4', 'btnOk']]) {
        for (const name of step)
          await game.click(name);
        await check();
      }
      assert.deepEqual(faults, []);
      assert.equal(game.rules.lvl, 5);
      await page.context().close();
    }
  },

  async 'from 715 × 661 up the window is drawn at exactly 1:1, centred; below, the phone layout'(t) {
    const page = await t.open({viewport: {width: 715, height: 661}});
    for (const [width, height] of [[715, 661], [1024, 768], [1920, 1080], [716, 900]]) {
      await resize(page, width, height);
      const box = await windowBox(page);
      assert.deepEqual(box, {x: Math.floor((width - 715) / 2), y: Math.floor((height - 661) / 2),
        width: 715, height: 661, scale: 1}, `${width} × ${height}`);
      assert.deepEqual(await pageFits(page), {scrolls: false, transform: 'none'});
    }
    // And back down, in either direction: the controls are laid out afresh.
    for (const [width, height] of [[714, 900], [1024, 660]]) {
      await resize(page, width, height);
      const layout = await page.evaluate(() => getComputedStyle(document.getElementById('Form1')).display);
      assert.equal(layout, 'grid', `${width} × ${height}`);
      assert.equal((await pageFits(page)).scrolls, false, `${width} × ${height}`);
    }
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('Form1')).backgroundColor),
      'rgb(227, 229, 234)', kColours.face);
  },
};
