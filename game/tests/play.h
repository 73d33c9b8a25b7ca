// play.h: answering a puzzle right or wrong on a test table.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "fake_window.h"
#include "wiring.h"

#include <string>
#include <vector>

namespace cinco::testing {

// The boxes ticked for a right and for a wrong answer at levels 2, 3 and 4
// (bit 0 = CheckBox1). The wrong ones are an extra tick, the wrong box and none.
inline constexpr int kRightBoxes[] = {0b10010, 0b10000, 0b00001};
inline constexpr int kWrongBoxes[] = {0b10011, 0b00001, 0b00000};

// The controls a player presses, in order, to answer the puzzle of level `lvl` (0 to 4)
// right or wrong: a button, or the boxes to tick and then btnOk. Every suite that
// plays a game on a window presses these.
inline std::vector<std::string> presses(int lvl, bool right) {
    if (lvl == 0)
        return {right ? "Button3" : "Button4"};
    if (lvl == 1)
        return {right ? "Button2" : "Button5"};
    std::vector<std::string> names;
    const int mask = (right ? kRightBoxes : kWrongBoxes)[lvl - 2];
    for (int box = 1; box <= 5; ++box)
        if (mask & (1 << (box - 1)))
            names.push_back("CheckBox" + std::to_string(box));
    names.push_back("btnOk");
    return names;
}

// Answers the current puzzle with presses(): a box ticks, as under the player's click.
inline void answer(Table& t, bool right) {
    const int lvl = t.counters().lvl;
    if (lvl < 0 || lvl > 4) {
        ADD_FAILURE() << "no puzzle at level " << lvl;
        return;
    }
    for (const std::string& name : presses(lvl, right)) {
        if (name.starts_with("CheckBox"))
            t.tick(name.back() - '0');
        else if (const Wire* wire = findWire(name))
            dispatch(t.game, *wire);
    }
}

// Plays up to `level`, answering puzzle i right when bit i of `rightMask` is set.
inline void playTo(Table& t, int level, int rightMask = 0) {
    while (t.counters().lvl < level)
        answer(t, rightMask & (1 << t.counters().lvl));
}

} // namespace cinco::testing
