// design.mjs: the game as its design describes it, written down for the tests: the oracle.
// SPDX-License-Identifier: GPL-2.0-or-later
//
// The window is read from its description, as the site's generator prints it (cinco-site
// --layout, from game/form.h and the pictures' files): the window's size and corner, every
// control's place, first caption, visibility and face, the tab order, the theme's colours by
// their roles, the focus mark, the pictures' sizes and the picture of each level. The tests
// hold the page to that description, never to a copy of it.
//
// The rules are deliberately not read from the code: the texts of every level, the rewards,
// the weights, the verdicts and the right answers below are written from the game's design,
// and `Rules` plays them out. A change of a reward in game/ makes the page disagree.

import {execFileSync} from 'node:child_process';
import {readFileSync} from 'node:fs';
import {fileURLToPath} from 'node:url';

const kGenerator = process.env.CINCO_SITE_GENERATOR ??
  fileURLToPath(new URL('../../build-web/web/cinco-site.js', import.meta.url));
const described = JSON.parse(execFileSync('node',
  [kGenerator, '--layout', fileURLToPath(new URL('../..', import.meta.url))], {encoding: 'utf8'}));

// The window's name, width, height and the diameter of its corners' ellipses.
export const kWindow = described.window;

// The game's languages: its own, Portuguese, at the site's root, and English in a
// folder of its own (`page`, relative to the site), each page saying which it is (`lang`).
export const kLanguages = {pt: {page: '', lang: 'pt-BR'}, en: {page: 'en/', lang: 'en'}};
export const languageOf = (lang) => Object.keys(kLanguages).find((l) => kLanguages[l].lang === lang);

// A translation's texts, from its catalogue file (po/en.po): each Portuguese text
// below is the key of its translation.
function readCatalogue(file) {
  const entries = new Map();
  // A PO file's strings are quoted and escaped as JSON's are.
  let field = null, id = '', str = '';
  const flush = () => {
    if (id)
      entries.set(id, str);
    id = str = '';
  };
  for (const line of readFileSync(file, 'utf8').split('\n')) {
    const start = line.match(/^(msgid|msgstr) (".*")$/);
    if (start && start[1] === 'msgid')
      flush();
    if (start)
      field = start[1];
    else if (!line.startsWith('"'))
      field = null;
    const text = start ? start[2] : line;
    if (field === 'msgid')
      id += JSON.parse(text);
    else if (field === 'msgstr')
      str += JSON.parse(text);
  }
  flush();
  return entries;
}
const kCatalogues = {en: readCatalogue(fileURLToPath(new URL('../../po/en.po', import.meta.url)))};

// `text` in `language`, as the game looks it up: one the catalogue lacks ("000") is
// the same in every language. A line break is "\r" in the catalogue, "\n" on the page.
export function say(language, text) {
  if (language === 'pt')
    return text;
  const translated = kCatalogues[language].get(text.replace(/\n/g, '\r'));
  return translated ? translated.replace(/\r/g, '\n') : text;
}

// Every control: name, parent, left, top, width, height, caption at start, visible at
// start, font ({family, pixels}) and whether it draws the focus mark when the keyboard
// brings the focus to it; a width or height of -1: the label sizes itself to its text.
export const kLayout = described.controls;

export const control = (name) => kLayout.find((c) => c.name === name);

// A control's rectangle in the window's coordinates.
export function windowRect(name) {
  const c = control(name);
  const p = c.parent === kWindow.name ? {left: 0, top: 0} : windowRect(c.parent);
  return {left: p.left + c.left, top: p.top + c.top, width: c.width, height: c.height};
}

// The Tab key's walk through the window, from its start.
export const kTabOrder = described.tabChain;

// The theme "Cyan Night": "#RRGGBB" by role (face, button, buttonHover, frame, score, …).
export const kColours = described.colours;

// The focus mark's line: its outer edge marginX and marginY out from a caption's text, its
// width and its ink.
export const kFocusMark = described.focusMark;

// Pictures: the size each is drawn at, and its files' sizes by name ("img_lv0@2x.png").
export const kPictures = described.pictures;
// The picture each level's screen shows, the game-over one last.
export const kLevelPicture = described.levelPictures;

export const kQuestions = [
  control('lbl_problem').caption,
  'Nível 1. Uma bacteria tem se espalhado por vitaminas vendidas em uma banca de sucos. Dada a seguinte combinação de frutas em cada vitamina, qual a fruta que está espalhando a bacteria?',
  'Nível 2. Uma nova praga se espalhou, dessa vez soubemos que não é uma única fruta, mas uma combinação que prolifera a bacteria qual a combinação em questão?',
  'Espécies de formigas, classificadas de "A" a "N", são responsáveis por destruir uma determinada planta. Pedaços de terra foram isolados de acordo com o tipo de formiga. Qual a espécie mais danosa para a plantação? ',
  'Final... Sem pensar muito, associe as imagens. ',
  'Game over ...                O verdadeiro jogo começa agora.',
];

// The lines each question is drawn in by the native window (docs/screenshots/level0..5.png).
export const kQuestionLines = [
  ['Lv0 - Zoólogos estudam um primata que sorri quando uma',
    'determinada combinação de cores aparece. A julgar pela combinação,', 'qual a cor preferida do primata?'],
  ['Nível 1. Uma bacteria tem se espalhado por vitaminas vendidas em',
    'uma banca de sucos. Dada a seguinte combinação de frutas em cada',
    'vitamina, qual a fruta que está espalhando a bacteria?'],
  ['Nível 2. Uma nova praga se espalhou, dessa vez soubemos que não é',
    'uma única fruta, mas uma combinação que prolifera a bacteria qual a', 'combinação em questão?'],
  ['Espécies de formigas, classificadas de "A" a "N", são responsáveis',
    'por destruir uma determinada planta. Pedaços de terra foram isolados',
    'de acordo com o tipo de formiga. Qual a espécie mais danosa para a', 'plantação? '],
  ['Final... Sem pensar muito, associe as imagens. '],
  ['Game over ...                O verdadeiro jogo começa agora.'],
];

// What the game is, in a sentence, as the pages and the app's manifest give it.
export const kDescription = 'Cinco quebra-cabeças de dedução: uma imagem, uma pergunta e uma pontuação.';

// The lines of the English questions the native window draws (docs/screenshots/level3-en.png
// and level5-en.png): those of the other levels are held to the same rule by their widths.
export const kEnglishQuestionLines = {
  3: ['Species of ants, labelled "A" to "N", are destroying a certain plant.',
    'Plots of land were fenced off according to the kind of ant. Which', 'species does the most harm to the crop? '],
  5: ['Game over ...                The real game begins now.'],
};

export const kButtons = ['Button1', 'Button2', 'Button3', 'Button4', 'Button5'];
export const kBoxes = ['CheckBox1', 'CheckBox2', 'CheckBox3', 'CheckBox4', 'CheckBox5'];
export const kPictureNames = Object.keys(kPictures);

// Captions of the answer controls while in use, per level (4 and 5 alike).
export const kButtonCaptions = [
  ['Azul', 'Vermelho', 'Verde', 'Laranja', 'Abacaxi'],
  ['Banana', 'Pera', 'Laranja', 'maçã', 'Abacaxi'],
];
export const kBoxCaptions = [
  null, null,
  ['Abacaxi', 'Banana', 'Uva', 'Laranja', 'Morango'],
  ['A', 'C', 'D', 'H', 'Outra'],
  ['C, A, B', 'C, B, A', 'A, B, C', 'B, A, C', 'Não sei'],
  ['C, A, B', 'C, B, A', 'A, B, C', 'B, A, C', 'Não sei'],
];

export const kRewards = [20, 30, 50, 90, 1];
export const kRightButton = ['Button3', 'Button2'];
export const kWeights = {CheckBox1: 1, CheckBox2: 2, CheckBox3: 4, CheckBox4: 8, CheckBox5: 16};
export const kTargets = {2: 18, 3: 16, 4: 1};

// The selection each box level takes as right, and one it takes as wrong.
export const kRightBoxes = {2: ['CheckBox2', 'CheckBox5'], 3: ['CheckBox5'], 4: ['CheckBox1']};
export const kWrongBoxes = {2: ['CheckBox2', 'CheckBox5', 'CheckBox1'], 3: ['CheckBox3'], 4: []};

// The lines of lbl_score on the game-over screen.
export function finalScoreLines(score, language = 'pt') {
  const lines = [String(score)];
  const verdict = (text) => lines.push(...say(language, text).split('\n'));
  if (score === 191)
    verdict('Congratulations!');
  if (score === 101)
    verdict('Errou a\nformiga');
  if (score % 2 === 0)
    verdict('Errou a\nmais fácil');
  return lines;
}

// The rules, played out: what every click does, and what the screen then shows.
// The screen is shown in `language`, which may be set at any time: the rules keep
// the game's own texts, and the screen says them in it.
export class Rules {
  constructor(language = 'pt') {
    this.language = language;
    this.lvl = 0;
    this.score = 0;
    this.valor = 0;
    this.ticked = new Set();
    this.visible = new Set(kLayout.filter((c) => c.visible).map((c) => c.name));
    this.captions = Object.fromEntries(kLayout.map((c) => [c.name, c.caption]));
    this.ended = false;
  }

  // A click on a visible control (a box: a change of its tick).
  click(name) {
    if (this.ended || !this.visible.has(name))
      return;
    if (name === 'btn_sair') {
      this.ended = true;
    } else if (kButtons.includes(name)) {
      // Levels 0 and 1 are answered by the buttons they show; later, none is shown.
      if (this.lvl <= 1)
        this.advance(name === kRightButton[this.lvl] ? kRewards[this.lvl] : 0);
    } else if (kBoxes.includes(name)) {
      this.toggle(name);
    } else if (name === 'btnOk') {
      const lvl = this.lvl;
      if (lvl >= 2 && lvl <= 4) {
        this.advance(this.valor === kTargets[lvl] ? kRewards[lvl] : 0);
        if (lvl < 4)
          this.valor = 0;
      }
    }
  }

  toggle(box) {
    if (this.ticked.has(box)) {
      this.ticked.delete(box);
      this.valor -= kWeights[box];
    } else {
      this.ticked.add(box);
      this.valor += kWeights[box];
    }
    this.captions.lbl_debug = String(this.valor);
  }

  advance(reward) {
    this.score += reward;
    this.lvl += 1;
    const lvl = this.lvl;
    this.captions.lbl_score = String(this.score);
    for (const p of kPictureNames)
      this.visible.delete(p);
    this.visible.add(kLevelPicture[lvl]);
    this.captions.lbl_problem = kQuestions[lvl];
    if (lvl === 1) {
      kButtons.forEach((b, i) => { this.captions[b] = kButtonCaptions[1][i]; });
      this.visible.add('Button5');
    }
    if (lvl === 2) {
      for (const b of kButtons)
        this.visible.delete(b);
      for (const b of [...kBoxes, 'btnOk'])
        this.visible.add(b);
    }
    if (lvl === 3 || lvl === 4) {
      // Clearing a ticked box is a change of its tick like any other.
      for (const b of kBoxes)
        if (this.ticked.has(b))
          this.toggle(b);
      kBoxes.forEach((b, i) => { this.captions[b] = kBoxCaptions[lvl][i]; });
    }
  }

  // A text of the game in the screen's language.
  say(text) {
    return say(this.language, text);
  }

  // What the page must show: every control's visibility and caption, the ticks.
  screen() {
    const controls = {};
    for (const c of kLayout)
      controls[c.name] = {visible: this.visible.has(c.name), caption: this.say(this.captions[c.name])};
    if (this.lvl === 5)
      controls.lbl_score.caption = finalScoreLines(this.score, this.language).join('\n');
    for (const b of kBoxes)
      controls[b].checked = this.ticked.has(b);
    return {ended: this.ended, controls};
  }

  // The visible answer control under a point of the window, if any.
  controlAt(x, y) {
    for (const c of kLayout) {
      if (!this.visible.has(c.name) || !c.name.match(/^(Button|CheckBox|btn)/))
        continue;
      const r = windowRect(c.name);
      if (x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height)
        return c.name;
    }
    return null;
  }
}
