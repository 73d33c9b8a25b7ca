// random.test.mjs: seeded random games by mouse, each event checked against the rules.
// SPDX-License-Identifier: GPL-2.0-or-later
//
// CINCO_WEB_GAMES sets the number of games (200 unless told), CINCO_WEB_SEED the
// first seed; a failed game names its seed, which replays it alone:
//   CINCO_WEB_SEED=<seed> CINCO_WEB_GAMES=1 web/test random
import {kLanguages, kLayout, windowRect} from './design.mjs';
import {clickAt, kPhones, ready} from './harness.mjs';
import {Game} from './play.mjs';

// Firefox and WebKit play a smaller share (CINCO_WEB_OTHER_GAMES, 20 unless told).
const kGames = Number(process.env.CINCO_WEB_GAMES || 200);
const kFirstSeed = Number(process.env.CINCO_WEB_SEED || 20261215);
const kPhoneGames = Number(process.env.CINCO_WEB_PHONE_GAMES || kGames / 4);
const kOtherGames = Number(process.env.CINCO_WEB_OTHER_GAMES || process.env.CINCO_WEB_GAMES || 20);
const gamesIn = (t, games) => (t.engine.name === 'chromium' ? games : Math.min(games, kOtherGames));
const kAnswerControls = kLayout.map((c) => c.name).filter((n) => /^(Button\d|CheckBox\d|btnOk)$/.test(n));

// mulberry32: a small seeded generator, the same in every Node.
function generator(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6D2B79F5) >>> 0;
    let r = Math.imul(a ^ (a >>> 15), 1 | a);
    r = (r + Math.imul(r ^ (r >>> 7), 61 | r)) ^ r;
    return ((r ^ (r >>> 14)) >>> 0) / 4294967296;
  };
}

// A button's rounded corners are not part of it on a page: points there are not played.
function nearButtonCorner(x, y) {
  return kLayout.some((c) => {
    if (!/^(Button|btn)/.test(c.name))
      return false;
    const r = windowRect(c.name);
    const dx = Math.min(x - r.left, r.left + r.width - 1 - x);
    const dy = Math.min(y - r.top, r.top + r.height - 1 - y);
    return dx >= 0 && dy >= 0 && dx < 3 && dy < 3;
  });
}

async function playOne(page, seed) {
  const random = generator(seed);
  const pick = (list) => list[Math.floor(random() * list.length)];
  const game = await new Game(page).start();
  const rules = game.rules;
  // A click at a point of the window: the rules take it as a click on whatever is there.
  const clickPoint = async (x, y, clickCount = 1) => {
    game.steps.push(`(${x},${y})${clickCount > 1 ? '×2' : ''}`);
    await clickAt(page, x, y, {box: game.box, clickCount});
    for (let i = 0; i < clickCount; ++i) {
      const hit = rules.controlAt(x, y);
      if (hit)
        rules.click(hit);
    }
    await game.check();
  };
  const pointIn = (name) => {
    const r = windowRect(name);
    for (;;) {
      const x = r.left + Math.floor(random() * r.width), y = r.top + Math.floor(random() * r.height);
      if (!nearButtonCorner(x, y))
        return [x, y];
    }
  };
  let extra = 3;
  for (let event = 0; event < 80 && !rules.ended && (rules.lvl < 5 || extra-- > 0); ++event) {
    const visible = kAnswerControls.filter((n) => rules.visible.has(n));
    const hidden = kAnswerControls.filter((n) => !rules.visible.has(n));
    const roll = random();
    if (roll < 0.25 && visible.includes('btnOk'))
      await clickPoint(...pointIn('btnOk'));
    else if (roll < 0.70)
      await clickPoint(...pointIn(pick(visible)));
    else if (roll < 0.85) {
      let x, y;
      do {
        x = Math.floor(random() * 715);
        y = Math.floor(random() * 661);
      } while (nearButtonCorner(x, y) || rules.controlAt(x, y) === 'btn_sair');
      await clickPoint(x, y);
    } else if (roll < 0.93)
      await clickPoint(...pointIn(pick(hidden)));
    else if (roll < 0.99)
      await clickPoint(...pointIn(pick(visible)), 2);
    else
      await game.click('btn_sair');
  }
  return rules;
}

// The same on a phone, by taps: at a point of a visible control, anywhere on
// the screen, twice in a row, or on Sair. Whatever is under the finger takes the tap.
async function playOnPhone(page, seed) {
  const random = generator(seed);
  const pick = (list) => list[Math.floor(random() * list.length)];
  const game = await new Game(page, {phone: true}).start();
  const rules = game.rules;
  const {width, height} = page.viewportSize();
  const under = (x, y) => page.evaluate(([x, y]) =>
    document.elementFromPoint(x, y)?.closest('#Form1 .control')?.id ?? null, [x, y]);
  const nearAnswer = (x, y) => page.evaluate(([x, y]) => [-16, 0, 16].some((dx) => [-16, 0, 16].some((dy) =>
    document.elementFromPoint(x + dx, y + dy)?.closest('#Form1 .button, #Form1 .box, #idioma'))), [x, y]);
  // A second tap finds what the first has put under the finger.
  const tapPoint = async (x, y, count = 1) => {
    for (let i = 0; i < count; ++i) {
      const hit = await under(x, y);
      game.steps.push(`(${x},${y}) on ${hit}${i > 0 ? ' again' : ''}`);
      await page.touchscreen.tap(x, y);
      if (hit)
        rules.click(hit);
    }
    await game.check();
  };
  // A point of a control's box, away from a button's rounded corners.
  const pointIn = async (name) => {
    const b = await page.locator(`#${name}`).boundingBox();
    return [Math.round(b.x + 3 + random() * (b.width - 6)), Math.round(b.y + 3 + random() * (b.height - 6))];
  };
  let extra = 3;
  for (let event = 0; event < 80 && !rules.ended && (rules.lvl < 5 || extra-- > 0); ++event) {
    const visible = kAnswerControls.filter((n) => rules.visible.has(n));
    const roll = random();
    if (roll < 0.25 && visible.includes('btnOk'))
      await tapPoint(...await pointIn('btnOk'));
    else if (roll < 0.75)
      await tapPoint(...await pointIn(pick(visible)));
    else if (roll < 0.93) {
      let x, y;
      // Away from every answer control: the browser moves a tap near one onto it;
      // and from the link to the other language, which leaves the game as a link
      // does (language.test.mjs follows it).
      do {
        x = Math.floor(random() * width);
        y = Math.floor(random() * height);
      } while (await nearAnswer(x, y));
      await tapPoint(x, y);
    } else if (roll < 0.99)
      await tapPoint(...await pointIn(pick(visible)), 2);
    else
      await game.click('btn_sair');
  }
  return rules;
}

// A game's page by its seed: one game in four is played on the English page.
const languageOf = (seed) => (seed % 4 === 3 ? 'en' : 'pt');

async function playMany(t, {games, open = {}, play}) {
  const page = await t.open(open);
  const ends = {ended: 0, scores: new Set()};
  const played = {pt: 0, en: 0};
  for (let g = 0; g < games; ++g) {
    const seed = kFirstSeed + g;
    const language = languageOf(seed);
    played[language]++;
    if (g > 0 || language !== 'pt') {
      await page.goto(new URL(kLanguages[language].page, t.site).href);
      await ready(page);
    }
    try {
      const rules = await play(page, seed);
      if (rules.ended)
        ends.ended++;
      else
        ends.scores.add(rules.score);
    } catch (e) {
      e.message = `game with seed ${seed} (replay: CINCO_WEB_SEED=${seed} CINCO_WEB_GAMES=1 ` +
        `CINCO_WEB_PHONE_GAMES=1 web/test random):\n${e.message}`;
      throw e;
    }
  }
  t.note(`${games} games from seed ${kFirstSeed} (${played.pt} in Portuguese, ${played.en} in English): ` +
    `${ends.ended} left by Sair, ${ends.scores.size} different final scores`);
}

export const tests = {
  async [`random games against the rules: ${kGames} in Chromium, ${Math.min(kGames, kOtherGames)} elsewhere`](t) {
    await playMany(t, {games: gamesIn(t, kGames), play: playOne});
  },

  async [`random games on a phone, by taps, against the rules: ${kPhoneGames} in Chromium, ${Math.ceil(Math.min(kPhoneGames, kOtherGames / 4))} elsewhere`](t) {
    const games = t.engine.name === 'chromium' ? kPhoneGames : Math.ceil(Math.min(kPhoneGames, kOtherGames / 4));
    await playMany(t, {games, open: kPhones.tall, play: playOnPhone});
  },
};
