// game.h: the rule book: counters, answer handlers and the level redraw.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "answers.h"
#include "controls.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace cinco {

// The three game counters. They start at 0 when the program starts.
struct Counters {
    std::int32_t lvl = 0;   // 0..4 are the puzzles, 5 is the game-over screen
    std::int32_t score = 0; // points so far; only grows
    std::int32_t valor = 0; // total weight of the ticked answer boxes
};

// Turns the counters into what the window shows, for levels 1 to 5; any other
// level changes nothing. Reads the counters only.
void updateLevel(const Counters& state, Controls& window);

// The picture each level's screen shows, by lvl: the five puzzles', then the
// game-over one. Levels only move forward, so while one is on screen the next
// is the only picture worth having ready.
inline constexpr std::array<std::string_view, 6> kLevelPictures{"img_lv0", "img_lv1", "img_lv2",
                                                                "img_lv3", "img_lv4", "img_final"};

// The picture the screen after the one showing `picture` shows; empty after the
// game-over picture, or for a name that is not a level's picture.
constexpr std::string_view pictureAfter(std::string_view picture) {
    for (std::size_t i = 0; i + 1 < kLevelPictures.size(); ++i)
        if (kLevelPictures[i] == picture)
            return kLevelPictures[i + 1];
    return {};
}

// The pictures a window holds while level `lvl` is on screen: the level's own and
// the next one's (empty where there is none). Every other picture can go.
constexpr std::array<std::string_view, 2> picturesHeld(int lvl) {
    if (lvl < 0 || std::size_t(lvl) >= kLevelPictures.size())
        return {};
    const std::string_view shown = kLevelPictures[std::size_t(lvl)];
    return {shown, pictureAfter(shown)};
}

// The handlers of the window's answer controls. Each changes the counters as the
// rules say and, when the level changes, redraws once through updateLevel.
class Game {
public:
    explicit Game(Controls& window) : window_(window) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const Counters& counters() const { return state_; }

    void FormShow();
    void Button1Click() { buttonClick(1); }
    void Button2Click() { buttonClick(2); }
    void Button3Click() { buttonClick(3); }
    void Button4Click() { buttonClick(4); }
    void Button5Click() { buttonClick(5); }
    void CheckBox1Click() { checkBoxClick(1); }
    void CheckBox2Click() { checkBoxClick(2); }
    void CheckBox3Click() { checkBoxClick(3); }
    void CheckBox4Click() { checkBoxClick(4); }
    void CheckBox5Click() { checkBoxClick(5); }
    void btnOkClick();

    // ButtonN and CheckBoxN by number (1..5); other numbers are ignored.
    void buttonClick(int n);
    void checkBoxClick(int n);

private:
    void advance(std::int32_t reward);

    Counters state_;
    Controls& window_;
};

} // namespace cinco
