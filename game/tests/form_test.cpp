// form_test.cpp: the window's description answers as the layout was drawn.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "form.h"
#include "wiring.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace cinco::form {
namespace {

TEST(FormDescription, TabChainStartsAtTheExitAndWalksThePanelBeforeCheckBox4) {
    const std::vector<std::string_view> expected{
        "btn_sair",  "Button1",   "Button2",   "Button3",   "Button4", "Button5",
        "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox5", "btnOk",   "CheckBox4"};
    EXPECT_EQ(tabChain(), expected);
}

TEST(FormDescription, WindowRectsAddTheParentsOffset) {
    EXPECT_EQ(windowRect("img_lv3"), (Rect{30, 152, 491, 377}));
    EXPECT_EQ(windowRect("CheckBox4"), (Rect{210, 592, 97, 17})); // a child of the window
    EXPECT_EQ(windowRect("btnOk"), (Rect{358, 584, 83, 31}));
    EXPECT_EQ(windowRect("Form2"), std::nullopt);
}

TEST(FormDescription, NamesAreUniqueAndParentsExist) {
    std::set<std::string_view> names;
    for (const Control& c : kControls) {
        EXPECT_TRUE(names.insert(c.name).second) << c.name;
        EXPECT_TRUE(c.parent == kName || find(c.parent)) << c.name;
    }
}

TEST(FormDescription, ColoursAreWrittenAsCss) {
    EXPECT_EQ(hex(kCyanNight.face), "#E3E5EA");
    EXPECT_EQ(hex(kCyanNight.score), "#008080");
    EXPECT_EQ(hex(0x000000), "#000000");
}

TEST(FormDescription, EveryButtonAndBoxIsWiredOnceAndNothingElse) {
    std::set<std::string_view> clickable;
    for (const Control& c : kControls)
        if (c.kind == Kind::Button || c.kind == Kind::CheckBox)
            clickable.insert(c.name);
    std::set<std::string_view> wired;
    for (const Wire& w : kWires)
        EXPECT_TRUE(wired.insert(w.control).second) << w.control;
    EXPECT_EQ(wired, clickable);
    EXPECT_EQ(findWire("btn_sair")->handler, nullptr);
    EXPECT_EQ(findWire("lbl_score"), nullptr);
}

} // namespace
} // namespace cinco::form
