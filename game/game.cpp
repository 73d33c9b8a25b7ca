// game.cpp: what every answer control does to the counters at every level.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "game.h"

#include "accessible.h"
#include "wiring.h"

#include <string>

namespace cinco {

namespace {

std::string boxName(int n) {
    return "CheckBox" + std::to_string(n);
}

// The window as a level's redraw sees it: a box it clears is reported to the
// rules as any other change of a tick is, by the box's handler.
class Redraw final : public Controls {
public:
    Redraw(Game& game, Controls& window) : game_(game), window_(window) {}

    void setCaption(std::string_view control, std::string_view caption) override {
        window_.setCaption(control, caption);
    }
    std::string caption(std::string_view control) const override {
        return window_.caption(control);
    }
    void show(std::string_view control) override { window_.show(control); }
    void hide(std::string_view control) override { window_.hide(control); }
    bool isChecked(std::string_view control) const override { return window_.isChecked(control); }
    void clearCheck(std::string_view control) override {
        if (!window_.isChecked(control))
            return;
        window_.clearCheck(control);
        if (const Wire* wire = findWire(control))
            dispatch(game_, *wire);
    }
    void announce(std::string_view text) override { window_.announce(text); }

private:
    Game& game_;
    Controls& window_;
};

} // namespace

void Game::FormShow() {
    state_.lvl = 0;
    state_.valor = 0;
}

void Game::advance(std::int32_t reward) {
    // Reward first, then the level, then the redraw, which already shows the new score.
    state_.score += reward;
    state_.lvl += 1;
    Redraw redraw(*this, window_);
    updateLevel(state_, redraw);
    window_.announce(accessible::scoreAnnouncement(window_.caption("lbl_score")));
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
