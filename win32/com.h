// com.h: the system's component objects (COM) started on the window's thread for its lifetime.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <windows.h>

#include <objbase.h>

namespace cinco::win32 {

// Starts COM on this thread, for the image decoder and the accessibility service, and
// ends it again; made before what uses it, so that it outlives them.
class Com {
public:
    // S_FALSE (already started on this thread) is owed its CoUninitialize as well.
    Com() : started_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~Com() {
        if (started_)
            CoUninitialize();
    }
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;

private:
    bool started_;
};

} // namespace cinco::win32
