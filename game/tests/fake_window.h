// fake_window.h: a recording stand-in for the window, keeping the last state of each control.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "controls.h"
#include "game.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace cinco::testing {

// What the window shows of one control.
struct ControlState {
    std::string caption;
    bool visible = false;
    bool checked = false;
    bool operator==(const ControlState&) const = default;
};

// Starts as the level-0 screen of the real window. Naming a control that the
// window does not have fails the test. Clearing a ticked box reports the change
// to the game, as the real window does.
class FakeWindow : public Controls {
public:
    FakeWindow();

    void attach(Game& game) { game_ = &game; }

    // The player clicks a box: its tick flips and the game hears of it.
    void tick(int box);

    const ControlState& operator[](std::string_view name) const;
    bool visible(std::string_view name) const { return (*this)[name].visible; }
    std::set<std::string> visibleControls() const;
    std::map<std::string, ControlState, std::less<>> snapshot() const { return controls_; }

    void setCaption(std::string_view control, std::string_view caption) override;
    std::string caption(std::string_view control) const override;
    void show(std::string_view control) override;
    void hide(std::string_view control) override;
    bool isChecked(std::string_view control) const override;
    void clearCheck(std::string_view control) override;

private:
    ControlState& at(std::string_view name);
    void reportBox(std::string_view name);

    std::map<std::string, ControlState, std::less<>> controls_;
    Game* game_ = nullptr;
};

// A game on a fake window, shown as at start-up.
struct Table {
    FakeWindow window;
    Game game{window};

    Table() {
        window.attach(game);
        game.FormShow();
    }
    const Counters& counters() const { return game.counters(); }
    // Ticks exactly the boxes whose bits are set (bit 0 = CheckBox1), from a clear row.
    void select(int mask) {
        for (int box = 1; box <= 5; ++box)
            if (mask & (1 << (box - 1)))
                window.tick(box);
    }
};

} // namespace cinco::testing
