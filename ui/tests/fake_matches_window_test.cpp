// fake_matches_window_test.cpp: the tests' recording fake shows what the real window shows.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Unit1.h"
#include "form.h"
#include "play.h"
#include "test_language.h"

#include <QAbstractButton>
#include <QApplication>

#include <gtest/gtest.h>

namespace cinco::testing {
namespace {

// What the real window shows of every control the fake knows, in the fake's terms.
std::map<std::string, ControlState, std::less<>> screenOf(TForm1& window) {
    std::map<std::string, ControlState, std::less<>> screen;
    for (const form::Control& c : form::kControls) {
        auto* w = window.findChild<QWidget*>(QString::fromUtf8(c.name.data(), c.name.size()));
        if (!w) {
            ADD_FAILURE() << "the window lacks " << c.name;
            continue;
        }
        auto* box = qobject_cast<QAbstractButton*>(w);
        screen[std::string(c.name)] =
            ControlState{window.controls().caption(c.name), w->isVisibleTo(&window),
                         box && box->isCheckable() && box->isChecked()};
    }
    return screen;
}

// The window's controls, named as in the fake.
TEST(FakeMatchesWindow, SameControls) {
    TForm1 window;
    FakeWindow fake;
    std::set<std::string> named;
    for (QWidget* w : window.findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            named.insert(w->objectName().toStdString());
    std::set<std::string> faked;
    for (const auto& [name, state] : fake.snapshot())
        faked.insert(name);
    EXPECT_EQ(named, faked);
}

// The same game on both, compared control by control on the starting screen and
// after every answer; every right/wrong pattern of answers is played.
TEST(FakeMatchesWindow, EveryScreenOfEveryGame) {
    for (int rightMask = 0; rightMask < 32; ++rightMask) {
        TForm1 window;
        Table table;
        window.FormShow();
        EXPECT_EQ(screenOf(window), table.window.snapshot()) << "starting screen";
        while (table.counters().lvl < 5) {
            const int lvl = table.counters().lvl;
            const bool right = rightMask & (1 << lvl);
            answer(table, right);
            // The same answer on the real window, through its own controls.
            for (const std::string& name : presses(lvl, right))
                window.findChild<QAbstractButton*>(QString::fromStdString(name))->click();
            ASSERT_EQ(window.counters().lvl, table.counters().lvl);
            EXPECT_EQ(screenOf(window), table.window.snapshot())
                << "level " << table.counters().lvl << ", answers " << rightMask;
        }
    }
}

} // namespace
} // namespace cinco::testing

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // In the language the environment asks for, as the program is.
    if (!cinco::testing::useEnvironmentLanguage())
        return 1;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
