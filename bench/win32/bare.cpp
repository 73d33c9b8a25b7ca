// bare.cpp: the least window of the game's shape, for bench/windows: a rounded 715 x 661 popup
// painted once; built as the anchor, with the game's manifest and resources and one system push
// button and check box, and alone.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "probe.h"

#ifdef CINCO_BENCH_CONTROLS
#include <commctrl.h>
#endif

namespace {

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        FillRect(dc, &paint.rcPaint, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    const long long entered = cinco::bench::unixNs();
#ifdef CINCO_BENCH_CONTROLS
    // What the design asks of any window of its kind: the common controls 6.
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&classes);
#endif
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = windowProc;
    type.hInstance = instance;
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.lpszClassName = L"BenchBare";
    RegisterClassExW(&type);

    const int width = 715, height = 661;
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    HWND window =
        CreateWindowExW(WS_EX_APPWINDOW, L"BenchBare", L"Form1", WS_POPUP | WS_CLIPCHILDREN,
                        work.left + (work.right - work.left - width) / 2,
                        work.top + (work.bottom - work.top - height) / 2, width, height, nullptr,
                        nullptr, instance, nullptr);
    SetWindowRgn(window, CreateRoundRectRgn(0, 0, width + 1, height + 1, 30, 30), FALSE);
#ifdef CINCO_BENCH_CONTROLS
    // One push button and one check box of the system's, where the game has Sair and a box.
    CreateWindowExW(0, WC_BUTTONW, L"Sair", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 632,
                    562, 49, 43, window, nullptr, instance, nullptr);
    CreateWindowExW(0, WC_BUTTONW, L"Laranja", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX,
                    210, 592, 97, 17, window, nullptr, instance, nullptr);
#endif
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    const auto none = [](MSG&) { return false; };
    cinco::bench::drain(none);
    cinco::bench::reportFirstPaint();
    cinco::bench::report("main_ns", entered);
    // Kept up a moment, as the game is while it settles.
    for (int i = 0; i < 10; ++i) {
        Sleep(10);
        cinco::bench::drain(none);
    }
    cinco::bench::reportMemory();
    DestroyWindow(window);
    return 0;
}
