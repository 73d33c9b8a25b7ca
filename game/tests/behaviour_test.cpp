// behaviour_test.cpp: the keyboard's way round the window, what is announced, the phone's grid.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "accessible.h"
#include "focus.h"
#include "phone.h"
#include "play.h"

#include <gtest/gtest.h>

#include <vector>

namespace cinco::testing {
namespace {

// Where Tab after Tab goes on the screen of that level, from the window itself.
std::vector<std::string_view> tabWalk(const FakeWindow& window, bool forward, int steps) {
    // Each step starts from the control the last one returned, so the result holds `steps` names
    // and leaves out the window it started from. Visibility is asked of the fake window at every
    // step.
    std::vector<std::string_view> walk;
    std::string_view at = focus::kWindow;
    for (int i = 0; i < steps; ++i)
        walk.push_back(
            at = focus::step(at, forward, [&](std::string_view c) { return window.visible(c); }));
    return walk;
}

TEST(Focus, TabWalksTheShownControlsRoundFromTheExitShiftTabFromTheEnd) {
    struct Case {
        int level;
        bool forward;
        std::vector<std::string_view> walk;
    };
    // Level 0 has no Button5, which level 1 shows. On level 2 the hidden buttons are passed over,
    // and CheckBox4 comes after btnOk because it is a child of the window while the other boxes
    // are in the panel. The walks that end on the name they began with prove the wrap.
    const Case cases[] = {
        {0, true, {"btn_sair", "Button1", "Button2", "Button3", "Button4", "btn_sair"}},
        {0, false, {"Button4", "Button3", "Button2", "Button1", "btn_sair", "Button4"}},
        {1, true, {"btn_sair", "Button1", "Button2", "Button3", "Button4", "Button5", "btn_sair"}},
        {2,
         true,
         {"btn_sair", "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox5", "btnOk", "CheckBox4",
          "btn_sair"}},
        {2, false, {"CheckBox4", "btnOk", "CheckBox5"}},
    };
    for (const Case& c : cases) {
        // A new table for each case, since a game is played forward from level 0.
        Table t;
        playTo(t, c.level);
        // The expected list sets the number of steps, so the short backward walk on level 2 checks
        // its first three stops only.
        EXPECT_EQ(tabWalk(t.window, c.forward, int(c.walk.size())), c.walk)
            << "level " << c.level << (c.forward ? ", Tab" : ", Shift+Tab");
    }
    EXPECT_EQ(focus::first(), "btn_sair");
    // Nothing to take it: the focus stays where it is.
    EXPECT_EQ(focus::step("Button2", true, [](std::string_view) { return false; }), "Button2");
}

// The first argument is the control with the focus, the second the one being hidden. The focus
// moves only if it is on the hidden control or on a child of it.
TEST(Focus, HidingTheFocusedControlOrItsPanelLeavesTheFocusWithTheWindow) {
    EXPECT_EQ(focus::afterHide("Button3", "Button3"), focus::kWindow);
    EXPECT_EQ(focus::afterHide("Button3", "Panel1"), focus::kWindow);
    EXPECT_EQ(focus::afterHide("btn_sair", "Button3"), "btn_sair");
    EXPECT_EQ(focus::afterHide("CheckBox4", "Panel1"), "CheckBox4"); // a child of the window
    EXPECT_EQ(focus::afterHide(focus::kWindow, "Button3"), focus::kWindow);
}

TEST(Focus, EnterPressesAFocusedButtonOncePerPress) {
    for (std::string_view button : {"Button1", "btnOk", "btn_sair"}) {
        // The second argument tells a key held down from a fresh press, so a held Enter does not
        // press the button again and again.
        EXPECT_TRUE(focus::enterPresses(button, false)) << button;
        EXPECT_FALSE(focus::enterPresses(button, true)) << button << ", held";
    }
    for (std::string_view other : {"CheckBox1", "lbl_score", "Form1", "Panel1"})
        EXPECT_FALSE(focus::enterPresses(other, false)) << other;
}

TEST(Announcements, EveryAnswerAnnouncesTheScoreOnceAfterItsScreenIsDrawn) {
    Table t;
    EXPECT_TRUE(t.window.announced().empty());
    // Right, wrong (the score stays, and is said again), right, right, wrong.
    for (bool right : {true, false, true, true, false})
        answer(t, right);
    // The right answers add 20, 50 and 90. The fifth answer reaches the final level with 160, an
    // even score, so the caption carries a verdict, and its line breaks are spoken as full stops.
    const std::vector<std::string> said{"Pontuação: 20", "Pontuação: 20", "Pontuação: 70",
                                        "Pontuação: 160", "Pontuação: 160. Errou a. mais fácil"};
    EXPECT_EQ(t.window.announced(), said);
    // Ticks and ignored clicks say nothing.
    t.tick(1);
    // The game is over by now, so neither the box nor the confirm button counts as an answer.
    t.game.btnOkClick();
    EXPECT_EQ(t.window.announced().size(), said.size());
}

TEST(Announcements, NamesOfTheWindowAndItsPanel) {
    EXPECT_EQ(accessible::name(form::kName), "Cinco Pistas");
    EXPECT_EQ(accessible::name("Panel1"), "Quebra-cabeça");
    EXPECT_EQ(accessible::name("Button1"), "");
}

TEST(PhoneLayout, AgreesWithTheWindowAndEachFaultIsFound) {
    EXPECT_EQ(phone::faults(phone::kCells), std::vector<std::string>{});
    using phone::Cell;
    using phone::Row;
    // The faults are planted in a copy of the good layout, one change at a time, and all are
    // looked for in a single call.
    std::vector<Cell> cells(phone::kCells.begin(), phone::kCells.end());
    cells.pop_back(); // btn_sair
    // Column 5 is the last of the grid, so this cell is at fault only for its name; column 6, used
    // for lbl_debug below, is already outside.
    cells.push_back({"Button9", Row::Score, 5, 1});
    cells.push_back({"lbl_problem", Row::Question, 0, phone::kColumns});
    cells.push_back({"Panel1", Row::Question, 0, 1});
    cells.push_back({"lbl_debug", Row::Score, 6, 1});
    cells[0].span = phone::kColumns + 1;
    // With the exit's cell popped, this index is the last of the original cells, just before the
    // added ones. The move causes two faults: the label takes no click, and its width is not that
    // of an answer.
    cells[phone::kCells.size() - 2].row = Row::Answers; // lbl_score
    // The order counts in the comparison: first the faults in how many cells a control has, then
    // those of single cells in the order of `cells`.
    const std::vector<std::string> expected{
        "Panel1: a cell for a control that takes none",
        "lbl_problem: more than one cell",
        "btn_sair: no cell",
        "lbl_debug: a cell for a control that takes none",
        "lbl_problem: out of the grid",
        "lbl_score: an answer that takes no click",
        "lbl_score: an answer of another width",
        "Button9: not a control of the window",
        "lbl_debug: out of the grid",
    };
    EXPECT_EQ(phone::faults(cells), expected);
}

} // namespace
} // namespace cinco::testing
