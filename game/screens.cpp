// screens.cpp: updateLevel, which redraws the window for the current level.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "game.h"

#include "line_break.h"
#include "texts.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace cinco {

namespace {

using text::N_;
using text::tr;
using Names = std::initializer_list<std::string_view>;
using Captions = std::initializer_list<std::pair<std::string_view, std::string_view>>;

void showAll(Controls& w, Names names) {
    for (auto name : names)
        w.show(name);
}
void hideAll(Controls& w, Names names) {
    for (auto name : names)
        w.hide(name);
}
// Each caption in the language in use (letters stay as they are).
void setCaptions(Controls& w, Captions captions) {
    // The table holds the source strings: N_ only marks one for translation, and the lookup
    // happens here, each time a level is drawn.
    for (auto [name, caption] : captions)
        w.setCaption(name, tr(caption));
}
// Ticks outlast a change of captions, so a level that reuses the boxes for a new puzzle must call
// this, or it opens with the last answer still ticked.
void clearBoxes(Controls& w) {
    for (auto name : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"})
        w.clearCheck(name);
}

// Every answer right but the ants' table.
constexpr std::int32_t kAllButAnts = 101;

// The level functions change only what differs from the screen before, so they count on being run
// in rising order. Run after level3, for one, level2 would leave img_lv3 shown and the boxes under
// level 3's captions.
void level1(Controls& w) {
    hideAll(w, {"img_lv0"});
    w.show("img_lv1");
    hideAll(w, {"img_lv2", "img_final"});
    w.setCaption(
        "lbl_problem",
        tr("Nível 1. Uma bacteria tem se espalhado por vitaminas vendidas em uma banca de "
           "sucos. Dada a seguinte combinação de frutas em cada vitamina, qual a fruta que "
           "está espalhando a bacteria?"));
    setCaptions(w, {{"Button1", N_("Banana")},
                    {"Button2", N_("Pera")},
                    {"Button3", N_("Laranja")},
                    {"Button4", N_("maçã")}});
    w.show("Button5");
}

// Swaps the answer buttons for the boxes and btnOk. No later level shows these again, so levels 3
// to 5 rest on this step. The boxes keep the captions and ticks they already have.
void level2(Controls& w) {
    hideAll(w, {"img_lv0", "img_lv1"});
    w.show("img_lv2");
    w.hide("img_final");
    w.setCaption("lbl_problem",
                 tr("Nível 2. Uma nova praga se espalhou, dessa vez soubemos que não é uma única "
                    "fruta, mas uma combinação que prolifera a bacteria qual a combinação em "
                    "questão?"));
    hideAll(w, {"Button1", "Button2", "Button3", "Button4", "Button5"});
    showAll(w, {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"});
    w.show("btnOk");
}

// Against level 2 only the picture, the question and the boxes' captions and ticks change; the
// controls for answering are already on show.
void level3(Controls& w) {
    hideAll(w, {"img_lv0", "img_lv1", "img_lv2"});
    w.show("img_lv3");
    w.hide("img_final");
    w.setCaption(
        "lbl_problem",
        tr("Espécies de formigas, classificadas de \"A\" a \"N\", são responsáveis por "
           "destruir uma determinada planta. Pedaços de terra foram isolados de acordo com "
           "o tipo de formiga. Qual a espécie mais danosa para a plantação? "));
    clearBoxes(w);
    setCaptions(w, {{"CheckBox1", "A"},
                    {"CheckBox2", "C"},
                    {"CheckBox3", "D"},
                    {"CheckBox4", "H"},
                    {"CheckBox5", N_("Outra")}});
}

void level4(Controls& w) {
    hideAll(w, {"img_lv0", "img_lv1", "img_lv2", "img_lv3"});
    w.show("img_lv4");
    w.hide("img_final");
    w.setCaption("lbl_problem", tr("Final... Sem pensar muito, associe as imagens. "));
    clearBoxes(w);
    setCaptions(w, {{"CheckBox1", "C, A, B"},
                    {"CheckBox2", "C, B, A"},
                    {"CheckBox3", "A, B, C"},
                    {"CheckBox4", "B, A, C"},
                    {"CheckBox5", N_("Não sei")}});
}

// A verdict, on lines of its own below the score.
void appendToScore(Controls& w, std::string_view verdict) {
    // The score is read back from the window, so updateLevel must have written it first. A score
    // of 160 becomes "160", kLineBreak, then the verdict.
    std::string text = w.caption("lbl_score");
    text += kLineBreak;
    text += verdict;
    w.setCaption("lbl_score", text);
}

void level5(Controls& w, std::int32_t score) {
    hideAll(w, {"img_lv0", "img_lv1", "img_lv2", "img_lv3", "img_lv4"});
    w.show("img_final");
    w.setCaption("lbl_problem", tr("Game over ...                O verdadeiro jogo começa agora."));
    // Three independent verdicts; 191 and 101 are odd, so at most one applies.
    if (score == kBestScore)
        appendToScore(w, tr("Congratulations!"));
    // TRANSLATORS: the verdicts stand below the score, a line each side of \r.
    if (score == kAllButAnts)
        appendToScore(w, tr("Errou a\rformiga"));
    // Zero is even too, so a game without a single point also gets this verdict, as does one that
    // ends on 160.
    if (score % 2 == 0)
        appendToScore(w, tr("Errou a\rmais fácil"));
    // The boxes and the confirm button stay as the last puzzle left them.
}

} // namespace

// A level out of range leaves the whole window as it is, score included, so level 0 keeps the
// screen the window opened with.
void updateLevel(const Counters& state, Controls& window) {
    if (state.lvl < 1 || state.lvl > kFinalLevel)
        return;
    // This replaces the whole caption, dropping any verdict in it, and must come before the switch
    // because level5 appends to what it finds there.
    window.setCaption("lbl_score", std::to_string(state.score));
    switch (state.lvl) {
    case 1:
        level1(window);
        break;
    case 2:
        level2(window);
        break;
    case 3:
        level3(window);
        break;
    case 4:
        level4(window);
        break;
    case 5:
        level5(window, state.score);
        break;
    }
}

} // namespace cinco
