// oracle.h: the rules written out again, apart from game/, as a player who has read them keeps
// count; the random games of every native edition are checked against it.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <string>
#include <string_view>

namespace cinco::oracle {

inline constexpr int kGameOver = 5;
inline constexpr std::array<int, 5> kRewards{20, 30, 50, 90, 1};
inline constexpr std::array<int, 5> kWeights{1, 2, 4, 8, 16}; // CheckBox1 .. CheckBox5
// Levels 0 and 1: how many buttons answer, and which one is right.
inline constexpr std::array<int, 2> kButtonsInUse{4, 5};
inline constexpr std::array<int, 2> kRightButton{3, 2};
// Levels 2, 3 and 4: the boxes that must be ticked, and no other (bit 0 = CheckBox1).
inline constexpr std::array<unsigned, 3> kRightBoxes{0b10010, 0b10000, 0b00001};

// The controls that answer a puzzle, shown or hidden as the level asks.
inline constexpr std::array<std::string_view, 11> kAnswerControls{
    "Button1",   "Button2",   "Button3",   "Button4",   "Button5", "CheckBox1",
    "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "btnOk"};

// What the player's presses should have done to the game.
struct Oracle {
    int lvl = 0;
    int score = 0;
    std::bitset<5> ticked;     // bit i: CheckBox(i + 1)
    bool boxChanged = false;   // lbl_debug shows the sum from the first change of a box on
    unsigned rightAnswers = 0; // bit i: puzzle i answered right
    bool ended = false;        // Sair pressed

    int valor() const {
        int sum = 0;
        for (std::size_t i = 0; i < ticked.size(); ++i)
            sum += ticked[i] ? kWeights[i] : 0;
        return sum;
    }

    // The player presses a control: a click, or Space or Enter with the focus on it.
    // A hidden control takes no press.
    void press(std::string_view name) {
        if (ended || (name != "btn_sair" && !shown(name)))
            return;
        const int n = name.back() - '0';
        if (name == "btn_sair")
            ended = true;
        else if (name.starts_with("Button"))
            advance(n == kRightButton[std::size_t(lvl)]);
        else if (name.starts_with("CheckBox"))
            toggle(n);
        else if (name == "btnOk" && lvl < kGameOver) {
            advance(ticked.to_ulong() == kRightBoxes[std::size_t(lvl - 2)]);
            // A new puzzle starts with every box clear; game over keeps the last selection.
            if (lvl < kGameOver)
                ticked.reset();
        }
    }

    bool isTicked(std::string_view box) const {
        return box.starts_with("CheckBox") && ticked[std::size_t(box.back() - '1')];
    }

    // Whether the level shows an answer control or Sair: Sair until it ends the game;
    // four buttons, then five, then from level 2 on the boxes and btnOk, which game
    // over keeps.
    bool shown(std::string_view control) const {
        if (control == "btn_sair")
            return !ended;
        if (control.starts_with("Button"))
            return lvl <= 1 && control.back() - '0' <= kButtonsInUse[std::size_t(lvl)];
        return std::find(kAnswerControls.begin(), kAnswerControls.end(), control) !=
                   kAnswerControls.end() &&
               lvl >= 2;
    }

    // An answer control's caption: Button1..5 at level 0 and from level 1 on (hidden,
    // they keep those of level 1), CheckBox1..5 up to level 2, at level 3, and from
    // level 4 on.
    std::string caption(std::string_view control) const {
        static const char* const buttons[2][5] = {
            {"Azul", "Vermelho", "Verde", "Laranja", "Abacaxi"},
            {"Banana", "Pera", "Laranja", "maçã", "Abacaxi"}};
        static const char* const boxes[3][5] = {
            {"Abacaxi", "Banana", "Uva", "Laranja", "Morango"},
            {"A", "C", "D", "H", "Outra"},
            {"C, A, B", "C, B, A", "A, B, C", "B, A, C", "Não sei"}};
        const int n = control.back() - '1';
        if (control.starts_with("Button"))
            return buttons[lvl == 0 ? 0 : 1][n];
        if (control.starts_with("CheckBox"))
            return boxes[std::clamp(lvl - 2, 0, 2)][n];
        return "É isso!";
    }

    // The picture the level shows.
    std::string picture() const {
        static const char* const pictures[] = {"img_lv0", "img_lv1", "img_lv2",
                                               "img_lv3", "img_lv4", "img_final"};
        return pictures[lvl];
    }

    // lbl_score as the player reads it, its lines joined by `lineBreak`: the score,
    // and at game over the verdict below it, a text of the catalogue that
    // `translate` gives in the language the game is played in.
    template <class Translate>
    std::string scoreCaption(std::string_view lineBreak, const Translate& translate) const {
        if (lvl == 0)
            return "000";
        std::string s = std::to_string(score);
        std::string_view verdict;
        if (lvl == kGameOver) {
            if (score == 191)
                verdict = "Congratulations!";
            else if (score == 101)
                verdict = "Errou a\rformiga";
            else if (score % 2 == 0)
                verdict = "Errou a\rmais fácil";
        }
        if (!verdict.empty()) {
            s += lineBreak;
            for (char c : std::string_view(translate(verdict))) {
                if (c == '\r')
                    s += lineBreak;
                else
                    s += c;
            }
        }
        return s;
    }
    std::string scoreCaption(std::string_view lineBreak) const {
        return scoreCaption(lineBreak, [](std::string_view msgid) { return msgid; });
    }

private:
    void toggle(int n) {
        ticked.flip(std::size_t(n - 1));
        boxChanged = true;
    }
    void advance(bool right) {
        if (right) {
            score += kRewards[std::size_t(lvl)];
            rightAnswers |= 1u << lvl;
        }
        ++lvl;
    }
};

} // namespace cinco::oracle
