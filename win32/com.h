// com.h: the system's component objects (COM), started only when the window first asks for one.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <windows.h>

#include <objbase.h>

namespace cinco::win32 {

// The program links no COM library: it loads ole32 and starts COM on this thread the
// first time an object is asked for, which the window does after its first paint
// (the image decoder for a picture not carried unpacked, the accessibility service).
// Until then the process maps none of COM's libraries. Everything on the thread that
// made it.
class Com {
public:
    Com() = default;
    ~Com();
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;

    // CoCreateInstance of an in-process object; false, with *object null, where
    // COM or the object cannot be had.
    bool create(REFCLSID type, REFIID iid, void** object);
    template <typename Interface> bool create(REFCLSID type, Interface** object) {
        return create(type, __uuidof(Interface), reinterpret_cast<void**>(object));
    }
    // Whether COM has been started.
    bool started() const { return library_ != nullptr; }
    // Starts COM on this thread unless it has; false where it cannot be had.
    bool start();

private:
    HMODULE library_ = nullptr;
    bool initialised_ = false; // CoInitializeEx succeeded, so CoUninitialize is owed
    bool failed_ = false;
    HRESULT(WINAPI* createInstance_)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*) = nullptr;
    void(WINAPI* uninitialise_)() = nullptr;
};

} // namespace cinco::win32
