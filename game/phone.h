// phone.h: the window on a screen smaller than it: the same controls in a grid, row by row.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cinco::phone {

// Upright, the controls fill kColumns columns: the question, the picture as large
// as it can be, the answers kAnswerSpan columns each in as many rows as they take
// (kAnswerRows at most), then the score and "Sair". On its side, the picture takes
// a column of its own on the left, as high as the screen, and the rest keep their
// places beside it.
inline constexpr int kColumns = 6;
inline constexpr int kAnswerSpan = 2;
inline constexpr int kAnswerRows = 2;

enum class Row {
    Question,
    Picture,
    Answers, // placed in the order of the table, each in the next free place
    Score,
    None, // never shown: kept out of the grid
};

struct Cell {
    std::string_view control;
    Row row;
    int column; // the first, from 0; for the answers, none: they flow
    int span;   // columns
};

// Every control of the window but the panel, whose controls take its place.
// clang-format off
inline constexpr std::array<Cell, 21> kCells{{
    {"lbl_problem", Row::Question, 0, kColumns},
    {"img_lv0",     Row::Picture,  0, kColumns},
    {"img_lv1",     Row::Picture,  0, kColumns},
    {"img_lv2",     Row::Picture,  0, kColumns},
    {"img_lv3",     Row::Picture,  0, kColumns},
    {"img_lv4",     Row::Picture,  0, kColumns},
    {"img_final",   Row::Picture,  0, kColumns},
    {"Button1",     Row::Answers,  0, kAnswerSpan},
    {"Button2",     Row::Answers,  0, kAnswerSpan},
    {"Button3",     Row::Answers,  0, kAnswerSpan},
    {"Button4",     Row::Answers,  0, kAnswerSpan},
    {"Button5",     Row::Answers,  0, kAnswerSpan},
    {"CheckBox1",   Row::Answers,  0, kAnswerSpan},
    {"CheckBox2",   Row::Answers,  0, kAnswerSpan},
    {"CheckBox3",   Row::Answers,  0, kAnswerSpan},
    {"CheckBox4",   Row::Answers,  0, kAnswerSpan},
    {"CheckBox5",   Row::Answers,  0, kAnswerSpan},
    {"btnOk",       Row::Answers,  0, kAnswerSpan},
    {"Label2",      Row::Score,    0, 1},
    {"lbl_score",   Row::Score,    1, 4},
    {"btn_sair",    Row::Score,    5, 1},
}};
// clang-format on
// lbl_debug is never shown, and has no cell.
inline constexpr std::string_view kNeverShown = "lbl_debug";

// Sizes in CSS pixels: everything tapped is a touch target at least this high,
// with captions of this size; the picture's row is never lower than its least.
inline constexpr int kTouchTarget = 44;
inline constexpr int kCaptionPixels = 16;
inline constexpr int kPictureLeast = 160;
inline constexpr int kGap = 8;
inline constexpr int kPadding = 12;

// The cell of a control; null for one without.
const Cell* find(std::string_view control);

// What is wrong with `cells` against the window's description, one fault a line:
// a control of the window without a cell or with two, a cell naming a control the
// window lacks, a cell out of the grid, an answer that is not a button or a box,
// a tapped control not where it can be a touch target. Empty when they agree.
std::vector<std::string> faults(std::span<const Cell> cells);

} // namespace cinco::phone
