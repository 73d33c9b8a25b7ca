// com.cpp: COM from ole32, loaded on first use. SPDX-License-Identifier: GPL-2.0-or-later
#include "com.h"

namespace cinco::win32 {

namespace {

template <typename Function> Function entry(HMODULE library, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

} // namespace

Com::~Com() {
    if (initialised_ && uninitialise_)
        uninitialise_();
    if (library_)
        FreeLibrary(library_);
}

bool Com::start() {
    if (library_ || failed_)
        return library_ != nullptr;
    // From the system's own folder only, never from beside the program.
    HMODULE library = LoadLibraryExW(L"ole32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    const auto initialise =
        library ? entry<HRESULT(WINAPI*)(LPVOID, DWORD)>(library, "CoInitializeEx") : nullptr;
    createInstance_ =
        library ? entry<decltype(createInstance_)>(library, "CoCreateInstance") : nullptr;
    uninitialise_ = library ? entry<decltype(uninitialise_)>(library, "CoUninitialize") : nullptr;
    if (!initialise || !createInstance_ || !uninitialise_) {
        if (library)
            FreeLibrary(library);
        failed_ = true;
        return false;
    }
    library_ = library;
    // S_FALSE (already started on this thread) is owed its CoUninitialize as well.
    initialised_ = SUCCEEDED(initialise(nullptr, COINIT_APARTMENTTHREADED));
    return true;
}

bool Com::create(REFCLSID type, REFIID iid, void** object) {
    *object = nullptr;
    return start() && SUCCEEDED(createInstance_(type, nullptr, CLSCTX_INPROC_SERVER, iid, object));
}

} // namespace cinco::win32
