// text_layout.h: a label's lines laid out at the face's own widths, as the other editions lay them
// out. SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace cinco::win32 {

// GDI rounds each letter's width to whole, hinted pixels, which makes a line a
// little wider than the face designs it, and wraps words sooner than the other
// editions do. Here lines are measured and placed at the face's own widths.
struct TextLayout {
    struct Line {
        std::wstring text;
        std::vector<INT> advances; // each character's step, in whole pixels
    };
    std::vector<Line> lines;
    double ascent = 0;     // from a line's top to its baseline
    double lineHeight = 0; // ascent, descent and line gap
    int width = 0;         // of the widest line, rounded up
    int height = 0;
};

// The caption's lines (broken at "\r\n", "\r" or "\n"), words wrapped to
// `wrapWidth` pixels unless it is 0, as every edition wraps them (game/wrap.h).
TextLayout layoutText(HFONT font, std::wstring_view text, int wrapWidth);

// Draws the lines from (x, y) in the DC's present colours.
void drawText(HDC dc, HFONT font, const TextLayout& layout, int x, int y);

} // namespace cinco::win32
