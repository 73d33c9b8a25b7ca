// resources.h: the program's own data (pictures, their runs, faces) read from its module.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <windows.h>

#include <cstddef>
#include <span>

namespace cinco::win32 {

// The bytes of an RT_RCDATA resource where the module maps them; empty where there
// is none of that name.
std::span<const std::byte> rcdata(HINSTANCE instance, const wchar_t* name);

} // namespace cinco::win32
