// input.cpp: the window's keyboard, as in the other editions, and the program's message loop.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Unit1.h"

#include "focus.h"

namespace form = cinco::form;

bool TForm1::preTranslate(MSG& msg) {
    if (msg.message != WM_KEYDOWN || (msg.hwnd != hwnd_ && !IsChild(hwnd_, msg.hwnd)))
        return false;
    switch (msg.wParam) {
    case VK_TAB:
        focusNext(GetKeyState(VK_SHIFT) >= 0);
        return true;
    case VK_RETURN: {
        // Enter presses the focused button at once, as the rules say (focus.h).
        HWND focus = GetFocus();
        const form::Control* c = focus && IsWindowVisible(focus) ? described(focus) : nullptr;
        if (c && cinco::focus::enterPresses(c->name, msg.lParam & (1 << 30)))
            click(focus);
        return true;
    }
    default:
        return false;
    }
}

void TForm1::focusNext(bool forward) {
    const form::Control* focused = described(GetFocus());
    const std::string_view next = cinco::focus::step(
        focused ? focused->name : cinco::focus::kWindow, forward, [this](std::string_view name) {
            HWND w = control(name);
            return w && IsWindowVisible(w) && IsWindowEnabled(w);
        });
    if (HWND w = control(next))
        SetFocus(w);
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
