// input.cpp: the window's keyboard, as in the other editions, and the program's message loop.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Unit1.h"

#include <algorithm>
#include <vector>

namespace form = cinco::form;

namespace {

bool isPushButton(HWND w) {
    wchar_t kind[16] = {};
    GetClassNameW(w, kind, 16);
    return lstrcmpiW(kind, WC_BUTTONW) == 0 &&
           (GetWindowLongW(w, GWL_STYLE) & BS_TYPEMASK) == BS_PUSHBUTTON;
}

} // namespace

bool TForm1::preTranslate(MSG& msg) {
    if (msg.message != WM_KEYDOWN || (msg.hwnd != hwnd_ && !IsChild(hwnd_, msg.hwnd)))
        return false;
    switch (msg.wParam) {
    case VK_TAB:
        focusNext(GetKeyState(VK_SHIFT) >= 0);
        return true;
    case VK_RETURN: {
        // Enter presses the focused button at once, once per press however long held.
        HWND focus = GetFocus();
        if (focus && IsChild(hwnd_, focus) && IsWindowVisible(focus) && isPushButton(focus) &&
            !(msg.lParam & (1 << 30)))
            click(focus);
        return true;
    }
    default:
        return false;
    }
}

void TForm1::focusNext(bool forward) {
    std::vector<std::string_view> chain = form::tabChain();
    if (!forward)
        std::reverse(chain.begin(), chain.end());
    // From the focused control on; from the start where the window itself holds the focus.
    const auto focused = std::find_if(chain.begin(), chain.end(), [this](std::string_view c) {
        return control(c) == GetFocus();
    });
    if (focused != chain.end())
        std::rotate(chain.begin(), focused + 1, chain.end()); // the focused control comes last
    for (std::string_view name : chain) {
        HWND w = control(name);
        if (w && IsWindowVisible(w) && IsWindowEnabled(w)) {
            SetFocus(w);
            return;
        }
    }
}

int runMessageLoop(TForm1& form) {
    MSG msg;
    for (;;) {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT)
                return int(msg.wParam);
            if (!form.preTranslate(msg)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
        }
        // Nothing waiting: a piece of the work left, or sleep until a message comes.
        if (!form.idle())
            WaitMessage();
    }
}
