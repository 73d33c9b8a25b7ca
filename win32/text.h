// text.h: UTF-8 captions to the UTF-16 text Windows draws, and back, at one boundary.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace cinco::win32 {

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

// A caption as Windows' controls and GDI show it: each line break of the rules'
// (line_break.h) a carriage return and a line feed.
std::wstring shownText(std::string_view caption);

// A window's text, whole.
std::wstring windowText(HWND window);

} // namespace cinco::win32
