// answers.h: what each puzzle rewards: the right button or box selection, and the points.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace cinco {

inline constexpr std::int32_t kFinalLevel = 5;
// Points for a right answer at levels 0 to 4.
inline constexpr std::array<std::int32_t, 5> kRewards{20, 30, 50, 90, 1};
inline constexpr std::int32_t kBestScore = 191;
// Weight of CheckBox1 .. CheckBox5, the same at every level.
inline constexpr std::array<std::int32_t, 5> kBoxWeights{1, 2, 4, 8, 16};

// Levels 0 and 1 are answered by buttons.
struct ButtonLevel {
    int buttonsInUse; // Button1 .. ButtonN answer at this level
    int rightButton;
};
inline constexpr std::array<ButtonLevel, 2> kButtonLevels{{{4, 3}, {5, 2}}};

// Levels 2, 3 and 4 are answered by boxes: the selection sum that is right.
inline constexpr std::int32_t kFirstBoxLevel = 2;
inline constexpr std::array<std::int32_t, 3> kBoxTargets{18, 16, 1};

} // namespace cinco
