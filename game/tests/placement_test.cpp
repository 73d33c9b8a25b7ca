// placement_test.cpp: the window's scale and place on work areas that hold it and that do not.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "form.h"
#include "placement.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>

namespace {

using cinco::Rect;

struct Screen {
    const char* what;
    Rect work;
    int systemDpi;
    int dpi; // the scale the window is drawn at
};

// 1366 x 768 less a 40 px task bar holds the window at 96 dpi, and at 105 at most.
const Screen kScreens[] = {
    {"1920 x 1080 at 96 dpi", {0, 0, 1920, 1040}, 96, 96},
    {"1920 x 1080 at 120 dpi", {0, 0, 1920, 1040}, 120, 120},
    {"1920 x 1080 at 144 dpi", {0, 0, 1920, 1040}, 144, 144},
    {"1920 x 1080 at 192 dpi, too small", {0, 0, 1920, 1040}, 192, 151},
    {"2560 x 1440 at 192 dpi", {0, 0, 2560, 1400}, 192, 192},
    {"1366 x 768 at 96 dpi", {0, 0, 1366, 728}, 96, 96},
    {"1366 x 768 at 120 dpi, too small", {0, 0, 1366, 728}, 120, 105},
    {"1366 x 768 at 144 dpi, too small", {0, 0, 1366, 728}, 144, 105},
    {"1366 x 768 at 192 dpi, too small", {0, 0, 1366, 728}, 192, 105},
    {"task bar on the left and on top, 144 dpi", {60, 30, 1306, 738}, 144, 107},
    {"1024 x 600 at 96 dpi, too small at any scale", {0, 0, 1024, 600}, 96, 96},
    {"a second monitor left of the first, 120 dpi", {-1600, 0, 1600, 860}, 120, 120},
};

class Placement : public testing::TestWithParam<Screen> {};

TEST_P(Placement, DrawsAtTheLargestScaleThatFitsUpToTheSystemsCentredAndNeverAboveOrLeft) {
    const Screen& s = GetParam();
    SCOPED_TRACE(s.what);
    const cinco::placement::Placement p = cinco::placement::place(s.work, s.systemDpi);
    EXPECT_EQ(p.dpi, s.dpi);
    EXPECT_EQ(p.frame.width, (cinco::form::kWidth * p.dpi + 48) / 96);
    EXPECT_EQ(p.frame.height, (cinco::form::kHeight * p.dpi + 48) / 96);
    EXPECT_GE(p.frame.left, s.work.left);
    EXPECT_GE(p.frame.top, s.work.top);
    // Where it fits, whole and centred to a pixel; where it cannot, from the corner.
    for (const auto& [start, size, length, end] :
         {std::tuple{p.frame.left, p.frame.width, s.work.width, s.work.right()},
          std::tuple{p.frame.top, p.frame.height, s.work.height, s.work.bottom()}}) {
        if (size <= length) {
            EXPECT_LE(start + size, end);
            EXPECT_LE(std::abs((start - (end - length)) - (end - start - size)), 1);
        } else {
            EXPECT_EQ(start, end - length);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Placement, testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(Placement, AtOneScaleMoreTheWindowWouldNotFit) {
    // The scale is the largest, not merely one that fits.
    for (const Screen& s : kScreens) {
        const cinco::placement::Placement p = cinco::placement::place(s.work, s.systemDpi);
        if (p.dpi == s.systemDpi || p.dpi == 96)
            continue;
        const int w = (cinco::form::kWidth * (p.dpi + 1) + 48) / 96;
        const int h = (cinco::form::kHeight * (p.dpi + 1) + 48) / 96;
        EXPECT_TRUE(w > s.work.width || h > s.work.height) << s.what;
    }
}

} // namespace
