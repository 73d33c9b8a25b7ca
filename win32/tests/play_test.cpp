// play_test.cpp: the real Win32 window played by keyboard and by random clicks, against an oracle.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "check.h"
#include "driver.h"
#include "form.h"
#include "oracle.h"
#include "texts.h"

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

using namespace wintest;
using cinco::oracle::Oracle;
namespace form = cinco::form;

namespace {

using cinco::oracle::kAnswerControls;

// The window against the oracle: counters, score caption, answer controls, ticks.
void compare(Driver& d, const Oracle& o, const std::string& when) {
    // The end is compared first. Once the oracle's game is over the function returns, so no
    // control is read after the window may have closed.
    CHECK(d.ended() == o.ended, when << ": ended " << d.ended());
    if (o.ended)
        return;
    const cinco::Counters& c = d.form().counters();
    CHECK(c.lvl == o.lvl && c.score == o.score, when << ": level " << c.lvl << " score " << c.score
                                                     << ", not " << o.lvl << " " << o.score);
    // The oracle builds the caption it expects from the same translated texts, with "\r" as the
    // line break, so the check holds in whatever language the run uses.
    CHECK(d.seen("lbl_score").caption ==
              o.scoreCaption("\r", [](std::string_view msgid) { return cinco::text::tr(msgid); }),
          when << ": lbl_score \"" << d.seen("lbl_score").caption << "\"");
    CHECK(d.seen(o.picture()).visible, when << ": " << o.picture() << " hidden");
    for (std::string_view name : kAnswerControls) {
        const Seen s = d.seen(name);
        CHECK(s.visible == o.shown(name), when << ": " << name << " visible " << s.visible);
        if (name.rfind("CheckBox", 0) == 0)
            CHECK(s.checked == o.isTicked(name), when << ": " << name << " ticked " << s.checked);
    }
}

// The key that a focused control takes as a press: Space for all, Enter for buttons.
void keyPress(Driver& d, Oracle& o, WORD vk) {
    // The focus is read before the key goes in, because the press may hide the control or move the
    // focus, and the oracle must be told which control had it.
    const std::string f = d.focused();
    d.key(vk);
    // Enter on a check box is sent to the window but not to the oracle, so a window that took it
    // as a press fails the next compare. With no focus the oracle is told nothing.
    if (!f.empty() && (vk == VK_SPACE || f.rfind("CheckBox", 0) != 0))
        o.press(f);
}

// One move of a keyboard game: the control to reach by Tab and the key to press there.
struct Step {
    const char* control;
    WORD key;
};

} // namespace

TEST_CASE(
    "keyboard: Tab and Shift+Tab follow the tab order; a winning game by Tab, Space and Enter") {
    Driver d;
    // The chain of the first screen: the window's tab stops that are shown.
    std::vector<std::string> chain;
    for (std::string_view name : form::tabChain())
        if (d.seen(name).visible)
            chain.push_back(std::string(name));
    // Starts from a known stop, so that the index in the loops below says where each Tab must
    // land.
    REQUIRE(d.tabTo(chain[0]), "Tab never reaches " << chain[0]);
    // Runs one step past the last stop to prove the wrap: with three stops the Tabs land on 1, 2
    // and then 0, through the remainder.
    for (size_t i = 1; i <= chain.size(); ++i) {
        d.key(VK_TAB);
        CHECK(d.focused() == chain[i % chain.size()], "Tab " << i << " lands on " << d.focused());
    }
    // The loop above ended on chain[0], so the first Shift+Tab must wrap back to the last stop.
    // Testing i before decreasing it lets the unsigned index visit 0 and stop there.
    for (size_t i = chain.size(); i-- > 0;) {
        d.key(VK_TAB, true);
        CHECK(d.focused() == chain[i],
              "Shift+Tab lands on " << d.focused() << ", not " << chain[i]);
    }

    // The oracle can start this late because Tab alone changes nothing in the game.
    Oracle o;
    // Buttons are pressed with both keys, check boxes with Space alone, since Enter is no press
    // for them.
    const Step game[] = {
        {"Button3", VK_SPACE},   {"Button2", VK_RETURN},  {"CheckBox2", VK_SPACE},
        {"CheckBox5", VK_SPACE}, {"btnOk", VK_RETURN},    {"CheckBox5", VK_SPACE},
        {"btnOk", VK_SPACE},     {"CheckBox1", VK_SPACE}, {"btnOk", VK_RETURN},
    };
    for (const Step& s : game) {
        REQUIRE(d.tabTo(s.control), "Tab never reaches " << s.control << " at level " << o.lvl);
        keyPress(d, o, s.key);
        compare(d, o, std::string("after ") + s.control);
    }
    // The compares prove only that window and oracle agree. This pins the result itself, so a
    // table of steps that no longer wins is noticed.
    CHECK(o.lvl == 5 && o.score == 191, "the oracle's game ends at " << o.score);
}

TEST_CASE("keyboard: Space and Enter right after a mouse answer never press Sair") {
    // The names right and wrong describe the mouse answers only. The Space that follows may press
    // a focused answer control too, and the oracle follows that press as well.
    for (bool right : {true, false}) {
        Driver d;
        Oracle o;
        while (!o.ended && o.lvl <= 5) {
            // Kept because the presses below move o.lvl on, while the messages and the break need
            // the level this round began with.
            const int lvl = o.lvl;
            std::vector<std::string> answer;
            if (lvl == 0)
                answer = {right ? "Button3" : "Button1"};
            else if (lvl == 1)
                answer = {right ? "Button2" : "Button5"};
            else if (lvl < 5)
                answer = {right ? (lvl == 2   ? "CheckBox2"
                                   : lvl == 3 ? "CheckBox5"
                                              : "CheckBox1")
                                : "CheckBox4",
                          "btnOk"};
            for (const std::string& name : answer) {
                // The click goes to a point, not to a named control, so Windows itself decides who
                // receives it and where the focus goes.
                const cinco::Rect r = *form::windowRect(name);
                d.clickAt(r.centreX(), r.centreY());
                o.press(name);
            }
            const std::string when = "level " + std::to_string(lvl) + (right ? " right" : " wrong");
            compare(d, o, when + ", by mouse");
            CHECK(d.focused() != "btn_sair", when << ": Sair has the focus");
            keyPress(d, o, VK_SPACE);
            compare(d, o, when + ", then Space");
            CHECK(d.focused() != "btn_sair", when << ": Sair has the focus");
            keyPress(d, o, VK_RETURN);
            compare(d, o, when + ", then Enter");
            // Not covered by compare: keyPress reports a press of Sair to the oracle as well, so
            // both would end together and agree.
            CHECK(!d.ended(), when << ": the game ended");
            // At level 5 there is no answer to click and the loop's condition still holds, so the
            // keys are tried once and the loop is left here.
            if (lvl == 5)
                break;
        }
    }
}

TEST_CASE("random: seeded games by mouse against the rules") {
    const char* games = std::getenv("CINCO_WIN32_GAMES");
    const char* first = std::getenv("CINCO_WIN32_SEED");
    const int n = games ? std::atoi(games) : 200;
    const unsigned seed0 = first ? unsigned(std::strtoul(first, nullptr, 10)) : 20261215u;
    int endedBySair = 0;
    for (int g = 0; g < n; ++g) {
        // Each game has a seed of its own, so game 7 of a run can be replayed alone without
        // playing those before it.
        const unsigned seed = seed0 + unsigned(g);
        std::mt19937 random(seed);
        // A plain remainder of the mt19937 output gives the same moves with any standard library,
        // which the library's distributions do not promise. k must be above 0, hence the tests for
        // empty lists below.
        auto below = [&](int k) { return int(random() % unsigned(k)); };
        const int failuresBefore = failures();
        Driver d;
        Oracle o;
        std::string steps;
        auto click = [&](int x, int y, int times = 1) {
            steps +=
                " (" + std::to_string(x) + "," + std::to_string(y) + ")" + (times > 1 ? "x2" : "");
            for (int i = 0; i < times; ++i) {
                // The window is clicked first, then the oracle gets the same click. In a double
                // click the controls are looked up again for the second one, as the first may have
                // changed what is shown.
                d.clickAt(x, y);
                // What a click there reaches: the visible answer control under it, if any.
                for (std::string_view name : kAnswerControls) {
                    const cinco::Rect r = *form::windowRect(name);
                    // Left and top belong to the control, right and bottom do not: at left 10 and
                    // width 20 it takes x from 10 to 29.
                    if (o.shown(name) && x >= r.left && x < r.right() && y >= r.top &&
                        y < r.bottom()) {
                        o.press(name);
                        // One click is one press. Without the break, a control that this press has
                        // just made visible under the same point would be pressed too.
                        break;
                    }
                }
            }
        };
        auto pointIn = [&](const std::string& name) {
            const cinco::Rect r = *form::windowRect(name);
            // The braces fix the order of the two draws, x before y, which a replay from the seed
            // depends on.
            return std::pair{r.left + below(r.width), r.top + below(r.height)};
        };
        const cinco::Rect sair = *form::windowRect("btn_sair");
        int extra = 3;
        // Below level 5 the second test is not reached, so extra counts down only after the game
        // is over: three more events are tried there.
        for (int event = 0; event < 80 && !o.ended && (o.lvl < 5 || extra-- > 0); ++event) {
            std::vector<std::string> shown, hidden;
            for (std::string_view name : kAnswerControls)
                (o.shown(name) ? shown : hidden).emplace_back(name);
            // A branch that cannot be taken passes its roll on. A roll of 10 means btnOk if shown,
            // else a shown control, else a point anywhere; a roll of 99 is Sair.
            const int roll = below(100);
            if (roll < 25 && o.shown("btnOk")) {
                auto [x, y] = pointIn("btnOk");
                click(x, y);
            } else if (roll < 70 && !shown.empty()) {
                auto [x, y] = pointIn(shown[below(int(shown.size()))]);
                click(x, y);
            } else if (roll < 85) {
                int x, y;
                // Draws again while the point lies on Sair, so that this branch does not leave the
                // game.
                do {
                    x = below(form::kWidth);
                    y = below(form::kHeight);
                } while (x >= sair.left && x < sair.right() && y >= sair.top && y < sair.bottom());
                click(x, y);
            } else if (roll < 93 && !hidden.empty()) {
                // Aims where a hidden control would be. Another control may be shown there, and
                // then the click counts as a press of that one.
                auto [x, y] = pointIn(hidden[below(int(hidden.size()))]);
                click(x, y);
            } else if (roll < 99 && !shown.empty()) {
                auto [x, y] = pointIn(shown[below(int(shown.size()))]);
                click(x, y, 2);
            } else {
                steps += " Sair";
                d.press("btn_sair");
                o.press("btn_sair");
            }
            compare(d, o, "game " + std::to_string(seed) + ", after" + steps);
            // Stops at the first difference: from there on window and oracle play different games,
            // and further failures would say nothing new.
            if (failures() != failuresBefore)
                break;
        }
        endedBySair += o.ended;
        if (failures() != failuresBefore) {
            std::printf("  game with seed %u failed; replay it alone with CINCO_WIN32_SEED=%u "
                        "CINCO_WIN32_GAMES=1 CINCO_WIN32_LANGUAGE=%s win32/test random\n",
                        seed, seed, std::string(cinco::text::language()).c_str());
            break;
        }
    }
    std::printf("  %d games from seed %u, %d left by Sair\n", n, seed0, endedBySair);
}

TEST_CASE("exit: Sair ends the message loop with exit code 0") {
    TForm1 form(GetModuleHandleW(nullptr));
    form.show(SW_SHOWNORMAL);
    // Posted, not sent: the click waits in the queue until runMessageLoop takes it out, so it is
    // the running loop that must end.
    PostMessageW(form.control("btn_sair"), BM_CLICK, 0, 0);
    CHECK(runMessageLoop(form) == 0, "a non-zero exit code");
}
