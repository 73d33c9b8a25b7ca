// form_test.cpp: the window's description answers as the layout was drawn.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "form.h"
#include "wiring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

namespace cinco::form {
namespace {

// The contrast of two sRGB colours as WCAG 2 defines it, from their relative luminance.
double luminance(std::uint32_t rgb) {
    double sum = 0;
    for (auto [shift, weight] : {std::pair{16, 0.2126}, {8, 0.7152}, {0, 0.0722}}) {
        const double c = ((rgb >> shift) & 0xFF) / 255.0;
        sum += weight * (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
}
double contrast(std::uint32_t a, std::uint32_t b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(FormDescription, TabChainStartsAtTheExitAndWalksThePanelBeforeCheckBox4) {
    const std::vector<std::string_view> expected{
        "btn_sair",  "Button1",   "Button2",   "Button3",   "Button4", "Button5",
        "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox5", "btnOk",   "CheckBox4"};
    EXPECT_EQ(tabChain(), expected);
}

TEST(FormDescription, WindowRectsAddTheParentsOffset) {
    EXPECT_EQ(windowRect("img_lv3"), (Rect{30, 152, 491, 377}));
    EXPECT_EQ(windowRect("CheckBox4"), (Rect{210, 592, 97, 17})); // a child of the window
    EXPECT_EQ(windowRect("btnOk"), (Rect{358, 584, 83, 31}));
    EXPECT_EQ(windowRect("Form2"), std::nullopt);
}

TEST(FormDescription, NamesAreUniqueAndParentsExist) {
    std::set<std::string_view> names;
    for (const Control& c : kControls) {
        EXPECT_TRUE(names.insert(c.name).second) << c.name;
        EXPECT_TRUE(c.parent == kName || find(c.parent)) << c.name;
    }
}

TEST(FormDescription, ColoursAreWrittenAsCss) {
    EXPECT_EQ(hex(kCyanNight.face), "#E3E5EA");
    EXPECT_EQ(hex(kCyanNight.score), "#006E6E");
    EXPECT_EQ(hex(0x000000), "#000000");
}

TEST(FormDescription, EveryTextReadsOnItsGroundAsBodyTextMust) {
    // The measure itself, on known pairs: the most there is, and the old teal.
    EXPECT_NEAR(contrast(0x000000, 0xFFFFFF), 21.0, 0.01);
    EXPECT_NEAR(contrast(0xE3E5EA, 0x008080), 3.79, 0.01);
    const Colours& t = kCyanNight;
    for (const Control& c : kControls)
        EXPECT_GE(contrast(t.*inkRole(c.ink), t.face), 4.5) << c.name;
    for (const ButtonLook& look : kButtonLooks) {
        if (look.state == ButtonState::Disabled) // a disabled control need not be read
            continue;
        EXPECT_GE(contrast(t.*look.text, t.*look.face), 4.5) << int(look.state);
    }
}

TEST(FormDescription, OnlyTheScoreIsTeal) {
    for (const Control& c : kControls)
        EXPECT_EQ(c.ink == Ink::Score, c.name == "lbl_score") << c.name;
    EXPECT_EQ(inkRole(Ink::Score), &Colours::score);
}

TEST(FormDescription, AButtonShowsTheLastOfItsStatesAndEachStateHasItsLook) {
    struct Case {
        bool focused, hot, pressed, disabled;
        ButtonState shown;
    };
    const Case cases[] = {
        {false, false, false, false, ButtonState::Normal},
        {true, false, false, false, ButtonState::Focused},
        {true, true, false, false, ButtonState::Hot},
        {true, true, true, false, ButtonState::Pressed},
        {false, false, true, false, ButtonState::Pressed},
        {true, true, true, true, ButtonState::Disabled},
    };
    for (const Case& c : cases)
        EXPECT_EQ(buttonState(c.focused, c.hot, c.pressed, c.disabled), c.shown)
            << c.focused << c.hot << c.pressed << c.disabled;
    std::set<std::uint32_t> faces;
    for (const ButtonLook& look : kButtonLooks) {
        EXPECT_EQ(buttonLook(look.state).state, look.state);
        faces.insert(kCyanNight.*look.face);
    }
    EXPECT_EQ(faces.size(), kButtonLooks.size()); // each state shows a face of its own
}

TEST(FormDescription, TheTickStaysInsideItsSquareAndTheBevelIsLitTopLeft) {
    for (const TickPoint& p : kTick) {
        EXPECT_GT(p.x, 0);
        EXPECT_LT(p.x, kTickSquare);
        EXPECT_GT(p.y, 0);
        EXPECT_LT(p.y, kTickSquare);
    }
    EXPECT_EQ(kCheckBoxSide - 2 * kFrameWidth, int(kTickSquare));
    // Raised outside, lowered inside: the same two colours, crossed.
    EXPECT_EQ(kPanelBevel[0].topLeft, &Colours::light);
    EXPECT_EQ(kPanelBevel[0].topLeft, kPanelBevel[1].bottomRight);
    EXPECT_EQ(kPanelBevel[0].bottomRight, kPanelBevel[1].topLeft);
}

TEST(FormDescription, TheFocusMarkRingsABoxsCaptionInsideTheBox) {
    // A box of 97 by 17 at (100, 200), and at 2 and 1.5 times the density.
    const Rect box{100, 200, 97, 17}, box2{200, 400, 194, 34}, box15{150, 300, 145, 25};
    struct Case {
        Rect text;
        Rect control;
        double scale;
        Rect mark;
    };
    const Case cases[] = {
        // A short caption: the margins all round.
        {{117, 202, 40, 13}, box, 1, {115, 201, 44, 15}},
        // One as wide and as high as the box: cut at its edges.
        {{117, 201, 90, 15}, box, 1, {115, 200, 82, 17}},
        // Twice the density: twice the margins; 1.5 times: each margin rounded.
        {{234, 404, 80, 26}, box2, 2, {230, 402, 88, 30}},
        {{176, 303, 60, 20}, box15, 1.5, {173, 301, 66, 24}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(focusMark(c.text, c.control, c.scale), c.mark) << c.scale << " " << c.text.width;
    // Only the boxes draw a mark; a button shows its focus by its face.
    for (const Control& c : kControls)
        EXPECT_EQ(marksFocus(c.kind), c.kind == Kind::CheckBox) << c.name;
    EXPECT_EQ(kFocusInk, buttonLook(ButtonState::Focused).face);
}

TEST(FormDescription, EveryButtonAndBoxIsWiredOnceAndNothingElse) {
    std::set<std::string_view> clickable;
    for (const Control& c : kControls)
        if (c.kind == Kind::Button || c.kind == Kind::CheckBox)
            clickable.insert(c.name);
    std::set<std::string_view> wired;
    for (const Wire& w : kWires)
        EXPECT_TRUE(wired.insert(w.control).second) << w.control;
    EXPECT_EQ(wired, clickable);
    EXPECT_EQ(findWire("btn_sair")->handler, nullptr);
    EXPECT_EQ(findWire("lbl_score"), nullptr);
}

} // namespace
} // namespace cinco::form
