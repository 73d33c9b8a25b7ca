// window_data.h: the object a window of the program's own classes carries, set once at its
// creation. SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <windows.h>

namespace cinco::win32 {

// The object a window was created with (CreateWindowExW's last argument), kept in
// its user data from WM_NCCREATE on; null before, and after WM_NCDESTROY.
template <typename Data> Data* windowData(HWND window, UINT message, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* data = static_cast<Data*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(data));
        return data;
    }
    auto* data = reinterpret_cast<Data*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCDESTROY)
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    return data;
}

// The window procedure of a class of the program's own: from WM_NCCREATE on, each
// message goes to `Handle` with the window's data; those before, to DefWindowProc.
template <typename Data, LRESULT (*Handle)(HWND, Data&, UINT, WPARAM, LPARAM)>
LRESULT CALLBACK dataProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Data* data = windowData<Data>(window, message, lParam);
    return data ? Handle(window, *data, message, wParam, lParam)
                : DefWindowProcW(window, message, wParam, lParam);
}

// The same, read outside the window procedure.
template <typename Data> Data* windowData(HWND window) {
    return reinterpret_cast<Data*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

} // namespace cinco::win32
