// line_break.h: where a caption breaks its lines, and a caption written with a toolkit's breaks.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace cinco {

// The rules break a caption's lines with a lone carriage return, as the platform the
// game was first written for does.
inline constexpr char kLineBreak = '\r';

// `caption` with each of its line breaks written as `lineBreak`: "\n" for Qt's labels
// and the page, "\r\n" for Windows' controls.
inline std::string withLineBreaks(std::string_view caption, std::string_view lineBreak) {
    std::string out;
    out.reserve(caption.size());
    for (char c : caption)
        if (c == kLineBreak)
            out += lineBreak;
        else
            out += c;
    return out;
}

} // namespace cinco
