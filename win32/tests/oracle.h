// oracle.h: the rules written out again, apart from game/, to check the window against.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <set>
#include <string>

namespace wintest {

// What a player can tell of a game: the level, the score, the ticked boxes and the
// answer controls on show, and whether Sair has ended it.
class Oracle {
public:
    static constexpr std::array<int, 5> kRewards{20, 30, 50, 90, 1};
    static constexpr std::array<int, 5> kWeights{1, 2, 4, 8, 16};

    int lvl = 0;
    int score = 0;
    int valor = 0;
    bool ended = false;
    std::set<std::string> ticked;
    std::set<std::string> visible{"Button1", "Button2", "Button3", "Button4", "btn_sair"};

    // A click on a visible control (a box: a change of its tick).
    void click(const std::string& name) {
        if (ended || !visible.count(name))
            return;
        if (name == "btn_sair") {
            ended = true;
        } else if (name.rfind("Button", 0) == 0) {
            static const char* right[] = {"Button3", "Button2"};
            if (lvl <= 1)
                advance(name == right[lvl] ? kRewards[lvl] : 0);
        } else if (name.rfind("CheckBox", 0) == 0) {
            toggle(name);
        } else if (name == "btnOk" && lvl >= 2 && lvl <= 4) {
            static const int target[] = {18, 16, 1};
            const int level = lvl;
            advance(valor == target[level - 2] ? kRewards[level] : 0);
            if (level < 4)
                valor = 0;
        }
    }

    // The picture of the current screen.
    std::string picture() const {
        static const char* pictures[] = {"img_lv0", "img_lv1", "img_lv2",
                                         "img_lv3", "img_lv4", "img_final"};
        return pictures[lvl];
    }

    // lbl_score's caption, its lines joined by "\r".
    std::string scoreCaption() const {
        if (lvl == 0)
            return "000";
        std::string s = std::to_string(score);
        if (lvl < 5)
            return s;
        if (score == 191)
            s += "\rCongratulations!";
        if (score == 101)
            s += "\rErrou a\rformiga";
        if (score % 2 == 0)
            s += "\rErrou a\rmais fácil";
        return s;
    }

private:
    void toggle(const std::string& box) {
        const int weight = kWeights[box.back() - '1'];
        if (ticked.erase(box))
            valor -= weight;
        else {
            ticked.insert(box);
            valor += weight;
        }
    }

    void advance(int reward) {
        score += reward;
        ++lvl;
        if (lvl == 1)
            visible.insert("Button5");
        if (lvl == 2) {
            for (const char* b : {"Button1", "Button2", "Button3", "Button4", "Button5"})
                visible.erase(b);
            for (const char* b :
                 {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "btnOk"})
                visible.insert(b);
        }
        if (lvl == 3 || lvl == 4) {
            // Clearing a ticked box is a change of its tick like any other.
            for (const std::string b :
                 {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"})
                if (ticked.count(b))
                    toggle(b);
        }
    }
};

} // namespace wintest
