// play.h: answering a puzzle right or wrong on a test table.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "fake_window.h"

namespace cinco::testing {

// The boxes ticked for a right and for a wrong answer at levels 2, 3 and 4
// (bit 0 = CheckBox1). The wrong ones are an extra tick, the wrong box and none.
inline constexpr int kRightBoxes[] = {0b10010, 0b10000, 0b00001};
inline constexpr int kWrongBoxes[] = {0b10011, 0b00001, 0b00000};

// Answers the current puzzle.
inline void answer(Table& t, bool right) {
    switch (t.counters().lvl) {
    case 0:
        right ? t.game.Button3Click() : t.game.Button4Click();
        break;
    case 1:
        right ? t.game.Button2Click() : t.game.Button5Click();
        break;
    case 2:
    case 3:
    case 4: {
        const int i = t.counters().lvl - 2;
        t.select(right ? kRightBoxes[i] : kWrongBoxes[i]);
        t.game.btnOkClick();
        break;
    }
    default:
        ADD_FAILURE() << "no puzzle at level " << t.counters().lvl;
    }
}

// Plays up to `level`, answering puzzle i right when bit i of `rightMask` is set.
inline void playTo(Table& t, int level, int rightMask = 0) {
    while (t.counters().lvl < level)
        answer(t, rightMask & (1 << t.counters().lvl));
}

} // namespace cinco::testing
