// layout.test.mjs: the window as the design lays it out: places, faces, colours, pictures, shape.
// SPDX-License-Identifier: GPL-2.0-or-later
import assert from 'node:assert/strict';
import {control, kBoxCaptions, kBoxes, kButtonCaptions, kButtons, kColours, kEnglishQuestionLines, kLanguages, kLayout,
  kPictures, kQuestionLines, kQuestions, kWindow, say, windowRect} from './design.mjs';
import {clickAt, windowBox} from './harness.mjs';
import {Game} from './play.mjs';
import {decodePng, pixel} from './pixels.mjs';

// Every control's box relative to its parent, its kind, caption and visibility.
function controlsOnPage(page) {
  return page.evaluate(() => {
    const out = {};
    for (const el of document.querySelectorAll('#Form1 .control')) {
      const parent = el.parentElement.closest('.control, #Form1');
      const r = el.getBoundingClientRect(), p = parent.getBoundingClientRect();
      out[el.id] = {
        parent: parent.id, left: r.left - p.left, top: r.top - p.top, width: r.width,
        height: r.height, tag: el.tagName.toLowerCase(), visible: el.checkVisibility(),
        caption: el.matches('.panel, .picture') ? '' : (el.querySelector('.caption') || el).textContent,
        fits: el.scrollWidth <= el.clientWidth && el.scrollHeight <= el.clientHeight,
      };
    }
    return out;
  });
}

const kTags = {Panel1: 'div', lbl: 'div', Label: 'div', img: 'div', Button: 'button', btn: 'button', CheckBox: 'label'};

// What differs from the layout table on the page in `language`, one a line: every control's
// place, kind, first caption and visibility, and that every caption the rules give an
// answer control fits it (the hidden controls measured where they would appear).
async function layoutFaults(t, language) {
  const page = await t.open({url: new URL(kLanguages[language].page, t.site).href});
  const shown = await controlsOnPage(page);
  await page.evaluate(() => document.querySelectorAll('#Form1 [hidden]').forEach((e) => { e.hidden = false; }));
  const all = await controlsOnPage(page);
  assert.deepEqual(Object.keys(all).sort(), kLayout.map((c) => c.name).sort());
  const wrong = [];
  for (const c of kLayout) {
    const got = all[c.name];
    const tag = kTags[Object.keys(kTags).find((k) => c.name.startsWith(k))];
    // The question's lines are measured by the test of its lines.
    const want = {parent: c.parent, left: c.left, top: c.top, tag, caption: say(language, c.caption),
      visible: c.visible, fits: c.name === 'lbl_problem' ? got.fits : true};
    if (c.width > 0)
      want.width = c.width;
    if (c.height > 0)
      want.height = c.height;
    for (const [key, value] of Object.entries(want)) {
      const have = key === 'visible' ? shown[c.name].visible : got[key];
      if (have !== value)
        wrong.push(`${c.name}.${key}: page ${JSON.stringify(have)}, design ${JSON.stringify(value)}`);
    }
  }
  // The question wraps within its width; its three lines stay above the panel.
  if (!(all.lbl_problem.height > 2 * 24 && all.lbl_problem.height < 136 - 24))
    wrong.push(`lbl_problem is ${all.lbl_problem.height} px high`);
  // Every caption the later levels give the answer controls fits them as well.
  const later = [...kButtonCaptions[1].map((text, i) => [kButtons[i], text]),
    ...kBoxCaptions.slice(3, 4).flatMap((captions) => captions.map((text, i) => [kBoxes[i], text])),
    ...kBoxCaptions.slice(4, 5).flatMap((captions) => captions.map((text, i) => [kBoxes[i], text]))]
    .map(([name, text]) => [name, say(language, text)]);
  const overflowing = await page.evaluate((later) => later.filter(([name, text]) => {
    const el = document.getElementById(name);
    (el.querySelector('.caption') || el).textContent = text;
    return el.scrollWidth > el.clientWidth || el.scrollHeight > el.clientHeight;
  }), later);
  for (const [name, text] of overflowing)
    wrong.push(`${name}: "${text}" does not fit`);
  return wrong;
}

// What differs, on the page in `language`, from the lines the window draws each question in.
async function questionFaults(t, language) {
  const page = await t.open({url: new URL(kLanguages[language].page, t.site).href});
  const game = await new Game(page).start();
  const lines = () => page.evaluate(() => {
    const label = document.getElementById('lbl_problem');
    const spans = [...label.querySelectorAll('.line')];
    return {text: label.textContent, lines: spans.map((s) => s.textContent),
      // Each line drawn as one, under the one before.
      drawn: spans.every((s, i) => s.getClientRects().length === 1 &&
        (i === 0 || s.getBoundingClientRect().top > spans[i - 1].getBoundingClientRect().bottom - 1)),
      widest: Math.max(...spans.map((s) => s.getBoundingClientRect().width))};
  });
  // WebKitGTK lays text out at hinted whole-pixel widths: its lines come out up to
  // 2.5 % wider than the face's (682.0 px for 665.1 at level 3), the words the same.
  const widest = 669 * (t.engine.name === 'webkit' ? 1.03 : 1);
  const wrong = [], widths = [];
  const check = async (level) => {
    const got = await lines();
    widths.push(got.widest.toFixed(1));
    // The native window's lines where they are known, else the words of the question.
    const native = language === 'pt' ? kQuestionLines[level] : kEnglishQuestionLines[level];
    const want = native ? {text: native.join(' '), lines: native, drawn: true}
      : {text: say(language, kQuestions[level]), drawn: true};
    for (const key of Object.keys(want))
      if (JSON.stringify(got[key]) !== JSON.stringify(want[key]))
        wrong.push(`level ${level}: ${key} on the page ${JSON.stringify(got[key])}`);
    if (got.widest > widest)
      wrong.push(`level ${level}: a line ${got.widest} px wide`);
  };
  await check(0);
  for (const [level, clicks] of [[1, ['Button3']], [2, ['Button2']], [3, ['btnOk']], [4, ['btnOk']], [5, ['btnOk']]]) {
    for (const name of clicks)
      await game.click(name);
    await check(level);
  }
  t.note(`${language}: widest line per level: ${widths.join(', ')} px`);
  return wrong;
}

export const tests = {
  async 'every control has its place, caption and visibility from the layout table, in each language'(t) {
    const wrong = [];
    for (const language of Object.keys(kLanguages))
      wrong.push(...(await layoutFaults(t, language)).map((w) => `${language}: ${w}`));
    assert.deepEqual(wrong, []);
  },

  async 'the question breaks where the native window breaks it, at every level, in each language'(t) {
    const wrong = [];
    for (const language of Object.keys(kLanguages))
      wrong.push(...(await questionFaults(t, language)).map((w) => `${language}: ${w}`));
    assert.deepEqual(wrong, []);
  },

  async 'answer captions are as wide as the site\'s face makes them, in each language'(t) {
    const page = await t.open();
    const captions = {};
    for (const language of Object.keys(kLanguages)) {
      const add = (name, text) => { captions[`${name} ${say(language, text)}`] = [name, say(language, text)]; };
      kButtonCaptions.flat().forEach((text, i) => add(kButtons[i % 5], text));
      kBoxCaptions.filter(Boolean).flat().forEach((text, i) => add(kBoxes[i % 5], text));
      add('btnOk', 'É isso!');
      add('btn_sair', 'Sair');
    }
    const widths = await page.evaluate(async (captions) => {
      await document.fonts.ready;
      const out = {};
      for (const [key, [id, text]] of Object.entries(captions)) {
        const el = document.getElementById(id);
        el.hidden = false;
        const node = el.querySelector('.caption') || el;
        node.textContent = text;
        const range = document.createRange();
        range.selectNodeContents(node);
        // The same text ten times the size, where no engine rounds a letter's width.
        const big = document.createElement('span');
        const s = getComputedStyle(node);
        big.style.cssText = `position:absolute;white-space:pre;font-family:${s.fontFamily};` +
          `font-size:${10 * parseFloat(s.fontSize)}px;font-kerning:normal`;
        big.textContent = text;
        document.body.append(big);
        out[key] = [range.getBoundingClientRect().width, big.getBoundingClientRect().width / 10];
        big.remove();
      }
      return out;
    }, captions);
    // WebKitGTK rounds each letter of these small faces to hinted whole pixels: up to
    // 6.0 px wider here ("Banana" 42.1 for 36.1); the others draw the face's widths.
    const slack = t.engine.name === 'webkit' ? 7 : 0.1;
    const wrong = [];
    let most = 0;
    for (const [key, [drawn, face]] of Object.entries(widths)) {
      most = Math.max(most, drawn - face);
      if (Math.abs(drawn - face) > slack)
        wrong.push(`${key}: ${drawn.toFixed(2)} px, the face's ${face.toFixed(2)}`);
    }
    t.note(`captions at most ${most.toFixed(2)} px wider than the face's widths`);
    assert.deepEqual(wrong, []);
  },

  async 'the window is 715 × 661 with 30 × 30 rounded corners, centred, at 1:1'(t) {
    const page = await t.open({viewport: {width: 1024, height: 768}});
    const box = await windowBox(page);
    assert.deepEqual(box, {x: 154, y: 53, width: kWindow.width, height: kWindow.height, scale: 1});
    const style = await page.evaluate(() => {
      const s = getComputedStyle(document.getElementById('Form1'));
      return {radius: s.borderRadius, transform: s.transform, background: s.backgroundColor};
    });
    assert.deepEqual(style, {radius: `${kWindow.corner / 2}px`, transform: 'none', background: 'rgb(227, 229, 234)'});
    const shot = await decodePng(page, await page.screenshot({clip: {x: 154, y: 53, width: 715, height: 661}}));
    const page0 = pixel(shot, 0, 0);
    assert.notEqual(page0, kColours.face);
    // Outside the corner ellipses the page shows; inside them, the window.
    for (const [x, y] of [[0, 0], [2, 2], [712, 2], [714, 0], [0, 660], [2, 658], [712, 658], [714, 660]])
      assert.equal(pixel(shot, x, y), page0, `corner pixel ${x},${y}`);
    for (const [x, y] of [[15, 15], [6, 6], [15, 0], [0, 15], [357, 0], [714, 330], [699, 645], [708, 654]])
      assert.equal(pixel(shot, x, y), kColours.face, `window pixel ${x},${y}`);
  },

  async 'faces: Tahoma, Times New Roman and Arial Narrow from the site, at the design sizes'(t) {
    const page = await t.open();
    const faces = await page.evaluate(async () => {
      await document.fonts.ready;
      const font = (id) => {
        const s = getComputedStyle(document.getElementById(id));
        return {family: s.fontFamily.replace(/"/g, ''), pixels: parseFloat(s.fontSize)};
      };
      const loaded = [...document.fonts].filter((f) => f.status === 'loaded').map((f) => f.family.replace(/"/g, ''));
      return {
        loaded: loaded.sort(),
        controls: Object.fromEntries(['Button1', 'CheckBox1', 'btn_sair', 'lbl_problem', 'Label2', 'lbl_score',
          'lbl_debug'].map((id) => [id, font(id)])),
      };
    });
    assert.deepEqual(faces.loaded, ['Arial Narrow', 'Tahoma', 'Times New Roman']);
    for (const [id, face] of Object.entries(faces.controls))
      assert.deepEqual(face, control(id).font, id);
    const files = await page.evaluate(() => performance.getEntriesByType('resource')
      .filter((e) => e.name.endsWith('.woff2')).map((e) => e.name.replace(/.*\//, '')).sort());
    assert.deepEqual(files, ['LiberationSansNarrow-Regular.woff2', 'LiberationSerif-Regular.woff2', 'tahoma.woff2']);
  },

  async 'the theme colours every state of a button, the frames and the labels'(t) {
    const page = await t.open();
    // `id`'s element, or its check box's square: `CheckBox1 input`.
    const look = (id) => page.evaluate((id) => {
      const s = getComputedStyle(document.querySelector(`#${id}`));
      const hex = (c) => '#' + c.match(/\d+/g).slice(0, 3).map((n) => Number(n).toString(16).padStart(2, '0')).join('').toUpperCase();
      return {face: hex(s.backgroundColor), text: hex(s.color), frame: hex(s.borderTopColor)};
    }, id);
    const box = await windowBox(page);
    const [x, y] = [windowRect('Button1').left + 30, windowRect('Button1').top + 20];
    await page.mouse.move(0, 0);
    assert.deepEqual(await look('Button1'), {face: kColours.button, text: kColours.buttonText, frame: kColours.frame}, 'normal');
    await page.mouse.move(box.x + x, box.y + y);
    assert.deepEqual(await look('Button1'), {face: kColours.buttonHover, text: kColours.buttonTextLit, frame: kColours.frame}, 'under the pointer');
    await page.mouse.down();
    assert.deepEqual(await look('Button1'), {face: kColours.buttonPressed, text: kColours.buttonTextLit, frame: kColours.frame}, 'pressed');
    await page.mouse.move(0, 0);
    await page.mouse.up();
    await page.focus('#Button2');
    assert.deepEqual(await look('Button2'), {face: kColours.buttonFocused, text: kColours.buttonTextLit, frame: kColours.frame}, 'focused');
    await page.evaluate(() => { document.getElementById('Button4').disabled = true; });
    assert.deepEqual(await look('Button4'), {face: kColours.buttonDisabled, text: kColours.buttonTextDisabled, frame: kColours.frame}, 'disabled');
    assert.equal((await look('lbl_problem')).text, kColours.text);
    assert.equal((await look('Label2')).text, kColours.text);
    assert.equal((await look('lbl_score')).text, kColours.score);
    assert.equal((await look('Panel1')).face, kColours.face);
    // A check box: its base inside a frame of the control-frame colour, its text in the labels' ink.
    await page.evaluate(() => { document.getElementById('CheckBox1').hidden = false; });
    assert.deepEqual({...await look('CheckBox1 input'), text: (await look('CheckBox1')).text},
      {face: kColours.checkBoxBase, frame: kColours.frame, text: kColours.text}, 'check box');
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('btn_sair')).cursor), 'pointer');
  },

  async 'pictures: stretched to 401 × 377, the table proportional from the top-left'(t) {
    const page = await t.open();
    const pictures = await page.evaluate(async () => {
      const out = {};
      for (const el of document.querySelectorAll('#Form1 .picture')) {
        el.hidden = false;
        const img = el.querySelector('img');
        // The pictures of the coming levels are fetched once the page has loaded.
        while (img.dataset.src !== undefined)
          await new Promise((resolve) => setTimeout(resolve, 20));
        await img.decode();
        const r = img.getBoundingClientRect(), c = el.getBoundingClientRect();
        out[el.id] = {image: [img.naturalWidth, img.naturalHeight], drawn: [r.width, r.height],
          at: [r.left - c.left, r.top - c.top], alt: img.alt};
        el.hidden = true;
      }
      return out;
    });
    // The page carries each picture at the size it is drawn (its renditions).
    for (const [name, want] of Object.entries(kPictures)) {
      const got = pictures[name];
      assert.deepEqual({image: got.image, drawn: got.drawn, at: got.at},
        {image: want.drawn, drawn: want.drawn, at: [0, 0]}, name);
    }
    // Each carries its Portuguese description.
    assert.match(pictures.img_lv0.alt, /Linha 4: amarelo, laranja, azul; rosto triste/);
    assert.match(pictures.img_lv1.alt, /Linha 1: banana, pera, laranja; contaminada/);
    assert.match(pictures.img_lv2.alt, /Linha 2: pera, maçã, morango, uva; limpa/);
    assert.match(pictures.img_lv3.alt, /Linha 6: C, B, H; destruído: SIM/);
    assert.match(pictures.img_lv4.alt, /1ª com um ponto de interrogação: um rosto humano/);
    assert.match(pictures.img_final.alt, /detetive.*lupa/);
  },

  async 'pictures: a screen fetches only the rendition of its density, and draws that one'(t) {
    for (const scale of [1, 2]) {
      if (scale === 2 && t.engine.name === 'webkit') {
        t.note('not at device scale 2: WebKitGTK\'s WebDriver has no device scale');
        continue;
      }
      const page = await t.open({deviceScaleFactor: scale});
      await page.waitForLoadState('networkidle');
      const got = await page.evaluate(async () => {
        const file = (address) => address.replace(/^.*\//, '');
        const drawn = {};
        for (const el of document.querySelectorAll('#Form1 .picture')) {
          const img = el.querySelector('img');
          while (img.dataset.src !== undefined)
            await new Promise((resolve) => setTimeout(resolve, 20));
          await img.decode();
          // Measured in window pixels: a 2x rendition is 401 wide here too.
          drawn[el.id] = {file: file(img.currentSrc), size: [img.naturalWidth, img.naturalHeight]};
        }
        const fetched = performance.getEntriesByType('resource').map((e) => file(e.name))
          .filter((f) => f.startsWith('img_')).sort();
        // The file's own pixels, which the image's natural size divides by its density.
        for (const el of document.querySelectorAll('#Form1 .picture')) {
          const picture = await createImageBitmap(await (await fetch(el.querySelector('img').currentSrc)).blob());
          drawn[el.id].pixels = [picture.width, picture.height];
        }
        return {drawn, fetched};
      });
      const files = [];
      for (const [name, want] of Object.entries(kPictures)) {
        const rendition = `${name}@${scale}x.png`;
        files.push(rendition);
        assert.deepEqual(got.drawn[name], {file: rendition, size: want.drawn, pixels: want.files[rendition]},
          `${name} at device scale ${scale}`);
      }
      assert.deepEqual(got.fetched, files.sort(), `fetched at device scale ${scale}`);
    }
  },

  async 'a check box ticks from anywhere on its area'(t) {
    const page = await t.open();
    const game = await new Game(page).start();
    await game.click('Button1');
    await game.click('Button1');
    // Its box, its text, the blank between and its far right end.
    for (const name of ['CheckBox1', 'CheckBox4']) {
      const r = windowRect(name);
      for (const dx of [6, 20, 60, r.width - 1]) {
        await clickAt(page, r.left + dx, r.top + 8, {box: game.box});
        game.rules.click(name);
        game.steps.push(`${name} at +${dx}`);
        await game.check();
      }
    }
  },
};
