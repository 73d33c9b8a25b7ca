// page.h: the web front end: the game's window as the page's elements, and its handlers.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "controls.h"
#include "game.h"

#include <map>
#include <string>
#include <string_view>

namespace cinco::web {

// The page holds the game as the Qt window does: its handlers pass each click to
// the rules, and it offers the rules the six operations on its named controls.
class Page : public Controls {
public:
    Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    // Wires every control to its handler and starts the game (FormShow).
    void start();
    // A control wired by start() was clicked, or a box's tick changed.
    void press(int wire);
    // Tab (`forward`) or Shift+Tab while the game area itself has the focus.
    void tabFromWindow(bool forward);

    void setCaption(std::string_view control, std::string_view caption) override;
    std::string caption(std::string_view control) const override;
    void show(std::string_view control) override;
    void hide(std::string_view control) override;
    bool isChecked(std::string_view control) const override;
    void clearCheck(std::string_view control) override;
    void announce(std::string_view text) override;

    void btn_sairClick();

private:
    // The pictures the level on screen holds are decoded ahead of their screens.
    void holdPictures();

    Game game_;
    bool ended_ = false;
    int heldFor_ = -1;
    // Every control's caption as the rules last set it (a line break is "\r").
    std::map<std::string, std::string, std::less<>> captions_;
};

} // namespace cinco::web
