// form.cpp: the game's window as plain data, and the few questions asked of it.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "form.h"

#include "texts.h"

#include <algorithm>
#include <cstdio>

namespace cinco::form {

namespace {

using K = Kind;
using F = FontRole;
using S = Sizing;
using I = Ink;
// `F` already stands for FontRole above, so the rows that are not pictures take their Fit from
// this constant.
constexpr Fit kNoFit = Fit::None;
using text::N_;

// The first puzzle's question, which the window shows as it first appears.
constexpr std::string_view kQuestion0 =
    N_("Lv0 - Zoólogos estudam um primata que sorri quando uma determinada combinação de cores "
       "aparece. A julgar pela combinação, qual a cor preferida do primata?");

} // namespace

// Left, top, width, height at 96 dots per inch; captions and visibility as the
// window first appears, which is the screen of the first puzzle.
// clang-format off
const std::array<Control, 23> kControls{{
    // name         kind         parent    {left, top, width, height} caption   visible tab font          sizing          fit                ink
    {"Panel1",      K::Panel,    kName,    {32, 136, 497, 511}, "",             true,  1,  F::Default,    S::Fixed,       kNoFit,            I::Text},
    {"lbl_problem", K::Label,    kName,    {24, 24, 669, 81},   kQuestion0,     true,  -1, F::Question,   S::WrapToWidth, kNoFit,            I::Text},
    {"img_lv0",     K::Picture,  "Panel1", {24, 32, 401, 377},  "",             true,  -1, F::Default,    S::Fixed,       Fit::Stretch,      I::Text},
    {"Button1",     K::Button,   "Panel1", {24, 432, 75, 57},   N_("Azul"),     true,  0,  F::Default,    S::Fixed,       kNoFit,            I::Text},
    {"Button2",     K::Button,   "Panel1", {105, 432, 75, 57},  N_("Vermelho"), true,  1,  F::Default,    S::Fixed,       kNoFit,            I::Text},
    {"Button3",     K::Button,   "Panel1", {186, 432, 75, 57},  N_("Verde"),    true,  2,  F::Default,    S::Fixed,       kNoFit,            I::Text},
    {"Button4",     K::Button,   "Panel1", {267, 432, 75, 57},  N_("Laranja"),  true,  3,  F::Default,    S::Fixed,       kNoFit,            I::Text},
    {"Label2",      K::Label,    kName,    {551, 170, 70, 37},  N_("Score"),    true,  -1, F::ScoreTitle, S::FitText,     kNoFit,            I::Text},
    {"lbl_score",   K::Label,    kName,    {551, 213, 33, 25},  "000",          true,  -1, F::Score,      S::FitText,     kNoFit,            I::Score},
    {"btn_sair",    K::Button,   kName,    {632, 562, 49, 43},  N_("Sair"),     true,  0,  F::Default,    S::Fixed,       kNoFit,            I::Text},
    {"Button5",     K::Button,   "Panel1", {348, 432, 75, 57},  N_("Abacaxi"),  false, 4,  F::Default,    S::Fixed,       kNoFit,            I::Text},
    {"CheckBox1",   K::CheckBox, "Panel1", {24, 432, 97, 17},   N_("Abacaxi"),  false, 5,  F::Default,    S::Fixed,       kNoFit,            I::Text},
    {"CheckBox2",   K::CheckBox, "Panel1", {24, 455, 97, 17},   N_("Banana"),   false, 6,  F::Default,    S::Fixed,       kNoFit,            I::Text},
    {"CheckBox3",   K::CheckBox, "Panel1", {176, 431, 97, 17},  N_("Uva"),      false, 7,  F::Default,    S::Fixed,       kNoFit,            I::Text},
    {"CheckBox5",   K::CheckBox, "Panel1", {326, 431, 97, 17},  N_("Morango"),  false, 8,  F::Default,    S::Fixed,       kNoFit,            I::Text},
    {"btnOk",       K::Button,   "Panel1", {326, 448, 83, 31},  N_("É isso!"),  false, 9,  F::Default,    S::Fixed,       kNoFit,            I::Text},
    {"CheckBox4",   K::CheckBox, kName,    {210, 592, 97, 17},  N_("Laranja"),  false, 2,  F::Default,    S::Fixed,       kNoFit,            I::Text},
    {"img_lv1",     K::Picture,  "Panel1", {24, 32, 401, 377},  "",             false, -1, F::Default,    S::Fixed,       Fit::Stretch,      I::Text},
    {"img_lv2",     K::Picture,  "Panel1", {24, 32, 401, 377},  "",             false, -1, F::Default,    S::Fixed,       Fit::Stretch,      I::Text},
    {"img_final",   K::Picture,  "Panel1", {24, 32, 401, 377},  "",             false, -1, F::Default,    S::Fixed,       Fit::Stretch,      I::Text},
    {"img_lv3",     K::Picture,  "Panel1", {-2, 16, 491, 377},  "",             false, -1, F::Default,    S::Fixed,       Fit::Proportional, I::Text},
    {"img_lv4",     K::Picture,  "Panel1", {24, 32, 401, 377},  "",             false, -1, F::Default,    S::Fixed,       Fit::Stretch,      I::Text},
    {"lbl_debug",   K::Label,    kName,    {592, 280, 46, 13},  "lbl_debug",    false, -1, F::Default,    S::FitText,     kNoFit,            I::Text},
}};
// clang-format on

Font font(FontRole role) {
    // There is no default label, so a compiler that checks switches over enums can point out a
    // role added without a face. Default breaks out to the return below, which also covers a value
    // outside the enum.
    switch (role) {
    case FontRole::Question:
        return {"Times New Roman", 24};
    case FontRole::ScoreTitle:
        return {"Arial Narrow", 32};
    case FontRole::Score:
        return {"Tahoma", 21};
    case FontRole::Default:
        break;
    }
    return {"Tahoma", 11};
}

// The pointer refers into kControls itself, so it stays valid for the whole run and nobody has to
// free it.
const Control* find(std::string_view name) {
    for (const Control& c : kControls)
        if (c.name == name)
            return &c;
    // The window is not a row of its own table, so find(kName) ends here too. Walks up the
    // parents, here and in focus::afterHide, rely on that null to stop.
    return nullptr;
}

Rect windowRect(const Control& control) {
    Rect r = control.geometry;
    // Each geometry is relative to its parent, so the offsets of all the ancestors add up while
    // width and height stay as they are. Button2 at {105, 432} inside Panel1 at {32, 136} comes
    // out at {137, 568}, still 75 by 57. Parents must not form a cycle, or the walk would not end.
    for (const Control* p = find(control.parent); p; p = find(p->parent)) {
        r.left += p->geometry.left;
        r.top += p->geometry.top;
    }
    return r;
}

std::optional<Rect> windowRect(std::string_view name) {
    // kName gives nothing here as well, since only rows of kControls are found.
    if (const Control* c = find(name))
        return windowRect(*c);
    return std::nullopt;
}

std::vector<const Control*> children(std::string_view parent) {
    std::vector<const Control*> out;
    for (const Control& c : kControls)
        if (c.parent == parent)
            out.push_back(&c);
    // Controls that are not tab stops all carry -1, so they sort ahead of 0 and tie with each
    // other; a stable sort is what keeps them in table order. For Panel1 the six pictures come
    // first, then Button1 to Button5, three check boxes, CheckBox5 and btnOk.
    std::stable_sort(out.begin(), out.end(),
                     [](const Control* a, const Control* b) { return a->tabOrder < b->tabOrder; });
    return out;
}

namespace {

void appendTabStops(std::string_view parent, std::vector<std::string_view>& chain) {
    for (const Control* c : children(parent)) {
        // A panel with a negative order is skipped along with everything inside it.
        if (c->tabOrder < 0)
            continue;
        // A panel's name never enters the chain: its own stops are inserted at the place its order
        // gives it. Orders therefore only compete among siblings, which is why both btn_sair and
        // Button1 can have 0.
        if (c->kind == Kind::Panel)
            appendTabStops(c->name, chain);
        else
            chain.push_back(c->name);
    }
}

} // namespace

std::vector<std::string_view> tabChain() {
    std::vector<std::string_view> chain;
    // At the top level btn_sair (0) comes first, then the stops of Panel1 (1), then CheckBox4 (2).
    // Hidden controls are included, and focus::step filters them through takesFocus. focus::first
    // takes the front of this chain, so it must not be empty.
    appendTabStops(kName, chain);
    return chain;
}

Rect focusMark(const Rect& text, const Rect& control, double scale) {
    // Adding 0.5 before the cast rounds to the nearest pixel, which holds only for a scale that is
    // not negative. At 1.5 the margins become int(3.5) = 3 and int(2.0) = 2.
    const int x = int(kFocusMarginX * scale + 0.5), y = int(kFocusMarginY * scale + 0.5);
    const int left = std::max(text.left - x, control.left);
    const int top = std::max(text.top - y, control.top);
    const int right = std::min(text.right() + x, control.right());
    const int bottom = std::min(text.bottom() + y, control.bottom());
    // When the text lies wholly outside the control, clipping can put right before left or bottom
    // above top; the result is then an empty size, not a negative one.
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

std::string hex(std::uint32_t rgb) {
    // Exactly '#', six digits and the terminating null. The mask below drops bits above the low
    // 24, so the text cannot outgrow this, and the zero padding turns 0x006E6E into "#006E6E".
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFFu));
    return text;
}

} // namespace cinco::form
