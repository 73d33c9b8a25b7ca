// rules_test.cpp: scoring, the running selection sum and ignored clicks.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "play.h"

#include <functional>

namespace cinco::testing {
namespace {

// Every one of the 32 ways through the game: the score after each answer, as the
// window shows it, and the final score.
TEST(Rules, EveryRightWrongCombinationScoresTheSumOfItsRewards) {
    const int rewards[] = {20, 30, 50, 90, 1};
    for (int mask = 0; mask < 32; ++mask) {
        SCOPED_TRACE("right answers mask " + std::to_string(mask));
        Table t;
        int expected = 0;
        for (int level = 0; level < 5; ++level) {
            const bool right = mask & (1 << level);
            answer(t, right);
            expected += right ? rewards[level] : 0;
            ASSERT_EQ(t.counters().lvl, level + 1);
            ASSERT_EQ(t.counters().score, expected);
            ASSERT_EQ(
                t.window["lbl_score"].caption.substr(0, t.window["lbl_score"].caption.find('\r')),
                std::to_string(expected));
        }
    }
}

TEST(Rules, RightButtonsOfTheFirstTwoPuzzlesGiveFifty) {
    Table right;
    playTo(right, 2, 0b11);
    EXPECT_EQ(right.counters().score, 50);

    // Every other button of those levels moves on without points.
    for (int b0 : {1, 2, 4})
        for (int b1 : {1, 3, 4, 5}) {
            Table t;
            t.game.buttonClick(b0);
            t.game.buttonClick(b1);
            EXPECT_EQ(t.counters().lvl, 2);
            EXPECT_EQ(t.counters().score, 0) << "buttons " << b0 << ", " << b1;
        }
}

struct BoxAnswer {
    int level;
    int boxes; // bit 0 = CheckBox1
    int points;
};

void PrintTo(const BoxAnswer& a, std::ostream* os) {
    *os << "level " << a.level << ", boxes " << a.boxes;
}

class BoxAnswers : public ::testing::TestWithParam<BoxAnswer> {};

// Only the exact target counts: a missing or an extra tick is wrong.
TEST_P(BoxAnswers, OnlyTheExactSelectionScores) {
    const BoxAnswer& a = GetParam();
    Table t;
    playTo(t, a.level);
    t.select(a.boxes);
    t.game.btnOkClick();
    EXPECT_EQ(t.counters().lvl, a.level + 1);
    EXPECT_EQ(t.counters().score, a.points);
}

INSTANTIATE_TEST_SUITE_P(Rules, BoxAnswers,
                         ::testing::Values(BoxAnswer{2, 0b10010, 50}, BoxAnswer{2, 0b10011, 0},
                                           BoxAnswer{2, 0b00010, 0}, BoxAnswer{2, 0b10000, 0},
                                           BoxAnswer{2, 0b11111, 0}, BoxAnswer{3, 0b10000, 90},
                                           BoxAnswer{3, 0b10001, 0}, BoxAnswer{3, 0b00000, 0},
                                           BoxAnswer{4, 0b00001, 1}, BoxAnswer{4, 0b00000, 0},
                                           BoxAnswer{4, 0b00011, 0}, BoxAnswer{4, 0b10000, 0}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level) + "Boxes" +
                                    std::to_string(info.param.boxes);
                         });

TEST(Rules, TickingAndClearingABoxKeepsARunningSumInTheDebugLabel) {
    Table t;
    playTo(t, 2);
    t.tick(3);
    EXPECT_EQ(t.counters().valor, 4);
    t.tick(5);
    EXPECT_EQ(t.counters().valor, 20);
    EXPECT_EQ(t.window["lbl_debug"].caption, "20");
    t.tick(3);
    EXPECT_EQ(t.counters().valor, 16);
    EXPECT_EQ(t.window["lbl_debug"].caption, "16");
    EXPECT_FALSE(t.window.visible("lbl_debug"));
}

// Moving to the next puzzle clears the ticks; each clearing is reported like a
// click and takes the box's weight off, so the new puzzle starts from nothing.
TEST(Rules, ANewPuzzleStartsWithNoBoxTickedAndASumOfZero) {
    for (int level : {2, 3}) {
        SCOPED_TRACE("confirmed at level " + std::to_string(level));
        Table t;
        playTo(t, level);
        t.select(0b10110);
        t.game.btnOkClick();
        for (int box = 1; box <= 5; ++box)
            EXPECT_FALSE(t.window["CheckBox" + std::to_string(box)].checked);
        EXPECT_EQ(t.counters().valor, 0);
        EXPECT_EQ(t.window["lbl_debug"].caption, "0");
        // The next answer is judged on its own ticks alone.
        t.select(kRightBoxes[level - 1]);
        t.game.btnOkClick();
        EXPECT_EQ(t.counters().score, level == 2 ? 90 : 1);
    }
}

TEST(Rules, GameOverKeepsTheLastSelectionAndIgnoresConfirm) {
    Table t;
    playTo(t, 4, 0b11111);
    t.select(0b01100);
    t.game.btnOkClick();
    ASSERT_EQ(t.counters().lvl, 5);
    EXPECT_EQ(t.counters().valor, 12);

    // The boxes still tick; confirming does nothing any more.
    t.tick(1);
    EXPECT_EQ(t.counters().valor, 13);
    EXPECT_EQ(t.window["lbl_debug"].caption, "13");
    const Counters before = t.counters();
    const auto screen = t.window.snapshot();
    t.game.btnOkClick();
    EXPECT_EQ(t.counters().lvl, before.lvl);
    EXPECT_EQ(t.counters().score, before.score);
    EXPECT_EQ(t.window.snapshot(), screen);
}

// Clicks that do not belong to the current level change nothing at all.
TEST(Rules, ClicksOfAnotherLevelAreIgnored) {
    const std::pair<const char*, void (Game::*)()> handlers[] = {
        {"Button1", &Game::Button1Click}, {"Button2", &Game::Button2Click},
        {"Button3", &Game::Button3Click}, {"Button4", &Game::Button4Click},
        {"Button5", &Game::Button5Click}, {"btnOk", &Game::btnOkClick},
    };
    const auto belongs = [](const std::string& control, int level) {
        if (control == "btnOk")
            return level >= 2 && level <= 4;
        if (control == "Button5")
            return level == 1;
        return level <= 1;
    };
    for (int level = 0; level <= 5; ++level)
        for (const auto& [control, handler] : handlers) {
            if (belongs(control, level))
                continue;
            SCOPED_TRACE(std::string(control) + " at level " + std::to_string(level));
            Table t;
            playTo(t, level, 0b10101);
            const Counters before = t.counters();
            const auto screen = t.window.snapshot();
            std::invoke(handler, t.game);
            EXPECT_EQ(t.counters().lvl, before.lvl);
            EXPECT_EQ(t.counters().score, before.score);
            EXPECT_EQ(t.counters().valor, before.valor);
            EXPECT_EQ(t.window.snapshot(), screen);
        }
}

TEST(Rules, FormShowStartsAtTheFirstPuzzleAndKeepsTheScore) {
    Table t;
    playTo(t, 3, 0b111);
    t.tick(2);
    t.game.FormShow();
    EXPECT_EQ(t.counters().lvl, 0);
    EXPECT_EQ(t.counters().valor, 0);
    EXPECT_EQ(t.counters().score, 100);
}

} // namespace
} // namespace cinco::testing
