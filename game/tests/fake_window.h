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
// window does not have fails the test. It keeps everything announced, in order.
class FakeWindow : public Controls {
public:
    FakeWindow();

    // The tick of CheckBox`box` flips, as under the player's click.
    void flip(int box);

    const ControlState& operator[](std::string_view name) const;
    bool visible(std::string_view name) const { return (*this)[name].visible; }
    std::set<std::string> visibleControls() const;
    std::map<std::string, ControlState, std::less<>> snapshot() const { return controls_; }
    const std::vector<std::string>& announced() const { return announced_; }

    void setCaption(std::string_view control, std::string_view caption) override;
    std::string caption(std::string_view control) const override;
    void show(std::string_view control) override;
    void hide(std::string_view control) override;
    bool isChecked(std::string_view control) const override;
    void clearCheck(std::string_view control) override;
    void announce(std::string_view text) override { announced_.emplace_back(text); }

private:
    ControlState& at(std::string_view name);

    std::map<std::string, ControlState, std::less<>> controls_;
    std::vector<std::string> announced_;
};

// A game on a fake window, shown as at start-up.
struct Table {
    FakeWindow window;
    Game game{window};

    Table() { game.FormShow(); }
    const Counters& counters() const { return game.counters(); }
    // The player clicks CheckBox`box`: its tick flips and the game hears of it.
    void tick(int box) {
        window.flip(box);
        game.checkBoxClick(box);
    }
    // Ticks exactly the boxes whose bits are set (bit 0 = CheckBox1), from a clear row.
    void select(int mask) {
        for (int box = 1; box <= 5; ++box)
            if (mask & (1 << (box - 1)))
                tick(box);
    }
};

} // namespace cinco::testing
