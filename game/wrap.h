// wrap.h: a wrapping label's lines, words added to a line while it fits, for every edition.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace cinco {

// The lines of `text` broken at its blanks: words are added to a line while
// `fits(candidate)` says the line with the next word still fits; a word too long
// for any line keeps a line to itself. Every blank counts, leading, trailing and
// in runs (a run holds empty words), so the lines joined by single blanks are
// `text` again, and each is a piece of it. Empty text is one empty line.
// `fits` measures as the edition draws: GDI's widths, a face's, a test's count.
template <class Char, class Fits>
std::vector<std::basic_string_view<Char>> wrapWords(std::basic_string_view<Char> text,
                                                    const Fits& fits) {
    constexpr std::size_t kNoWord = std::basic_string_view<Char>::npos;
    std::vector<std::basic_string_view<Char>> lines;
    std::size_t start = 0;     // where the present line begins
    std::size_t end = kNoWord; // where its last word ends, until it has one
    for (std::size_t i = 0; i <= text.size();) {
        const std::size_t blank = std::min(text.find(Char(' '), i), text.size());
        if (end != kNoWord && !fits(text.substr(start, blank - start))) {
            lines.push_back(text.substr(start, end - start));
            start = i;
        }
        end = blank;
        i = blank + 1;
    }
    lines.push_back(text.substr(start, end - start));
    return lines;
}

} // namespace cinco
