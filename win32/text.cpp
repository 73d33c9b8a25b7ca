// text.cpp: UTF-8 captions to the UTF-16 text Windows draws, and back.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "text.h"

#include "line_break.h"

#include <windows.h>

namespace cinco::win32 {

// Converts between UTF-8 and UTF-16 by asking Windows for the length first and filling a buffer
// second, and reads a window's text the same way.
std::wstring windowText(HWND window) {
    std::wstring text(std::size_t(GetWindowTextLengthW(window)) + 1, L'\0');
    // The extra unit leaves room for the terminator; the count returned leaves it out, so the
    // resize trims it.
    text.resize(std::size_t(GetWindowTextW(window, text.data(), int(text.size()))));
    return text;
}

std::wstring widen(std::string_view utf8) {
    if (utf8.empty())
        return {};
    // Windows fails a zero length, hence the early return. The explicit length adds no terminator:
    // two-byte "é" gives n = 1.
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring text(std::size_t(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), text.data(), n);
    return text;
}

std::string narrow(std::wstring_view utf16) {
    if (utf16.empty())
        return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), int(utf16.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string text(std::size_t(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), int(utf16.size()), text.data(), n, nullptr,
                        nullptr);
    return text;
}

std::wstring shownText(std::string_view caption) {
    return widen(withLineBreaks(caption, "\r\n"));
}

} // namespace cinco::win32
