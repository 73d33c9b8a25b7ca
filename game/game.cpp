// game.cpp: what every answer control does to the counters at every level.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "game.h"

#include <string>

namespace cinco {

namespace {

std::string boxName(int n) {
    return "CheckBox" + std::to_string(n);
}

} // namespace

void Game::FormShow() {
    state_.lvl = 0;
    state_.valor = 0;
}

void Game::advance(std::int32_t reward) {
    // Reward first, then the level, then the redraw, which already shows the new score.
    state_.score += reward;
    state_.lvl += 1;
    updateLevel(state_, window_);
}

void Game::buttonClick(int n) {
    if (state_.lvl < 0 || state_.lvl >= static_cast<int>(kButtonLevels.size()))
        return;
    const ButtonLevel& level = kButtonLevels[static_cast<std::size_t>(state_.lvl)];
    if (n < 1 || n > level.buttonsInUse)
        return;
    advance(n == level.rightButton ? kRewards[static_cast<std::size_t>(state_.lvl)] : 0);
}

void Game::checkBoxClick(int n) {
    if (n < 1 || n > static_cast<int>(kBoxWeights.size()))
        return;
    // A running sum: each change of a box adds or takes off that box's weight.
    const std::int32_t weight = kBoxWeights[static_cast<std::size_t>(n - 1)];
    if (window_.isChecked(boxName(n)))
        state_.valor += weight;
    else
        state_.valor -= weight;
    window_.setCaption("lbl_debug", std::to_string(state_.valor));
}

void Game::btnOkClick() {
    const int answered = state_.lvl;
    if (answered < kFirstBoxLevel || answered >= kFinalLevel)
        return;
    const bool right =
        state_.valor == kBoxTargets[static_cast<std::size_t>(answered - kFirstBoxLevel)];
    advance(right ? kRewards[static_cast<std::size_t>(answered)] : 0);
    // The selection starts again from nothing, except after the last puzzle:
    // the game-over screen keeps the final selection.
    if (answered < kFinalLevel - 1)
        state_.valor = 0;
}

} // namespace cinco
