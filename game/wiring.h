// wiring.h: which handler each control's click calls, the same in every front end.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "game.h"

#include <array>
#include <string_view>

namespace cinco {

// A control and the game's handler its click calls; for a check box, every
// change of its tick, the program's own included. The exit button has no
// handler in the rules: each front end ends the program its own way.
struct Wire {
    std::string_view control;
    void (Game::*handler)(); // null: the exit
};

inline constexpr std::array<Wire, 12> kWires{{
    {"Button1", &Game::Button1Click},
    {"Button2", &Game::Button2Click},
    {"Button3", &Game::Button3Click},
    {"Button4", &Game::Button4Click},
    {"Button5", &Game::Button5Click},
    {"CheckBox1", &Game::CheckBox1Click},
    {"CheckBox2", &Game::CheckBox2Click},
    {"CheckBox3", &Game::CheckBox3Click},
    {"CheckBox4", &Game::CheckBox4Click},
    {"CheckBox5", &Game::CheckBox5Click},
    {"btnOk", &Game::btnOkClick},
    {"btn_sair", nullptr},
}};

// The wire of a control, or null for one that takes no click.
constexpr const Wire* findWire(std::string_view control) {
    for (const Wire& w : kWires)
        if (w.control == control)
            return &w;
    return nullptr;
}

// Calls the control's handler on the game. False for the exit, which the
// caller carries out, and for a control that takes no click.
inline bool dispatch(Game& game, const Wire& wire) {
    if (!wire.handler)
        return false;
    (game.*wire.handler)();
    return true;
}

} // namespace cinco
