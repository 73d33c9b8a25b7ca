// resources.cpp: the program's RT_RCDATA resources, where the module maps them.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "resources.h"

namespace cinco::win32 {

std::span<const std::byte> rcdata(HINSTANCE instance, const wchar_t* name) {
    HRSRC found = FindResourceW(instance, name, RT_RCDATA);
    HGLOBAL data = found ? LoadResource(instance, found) : nullptr;
    if (!data)
        return {};
    return {static_cast<const std::byte*>(LockResource(data)), SizeofResource(instance, found)};
}

} // namespace cinco::win32
