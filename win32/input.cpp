// input.cpp: the window's keyboard, as in the other editions, its focus mark, and the message loop.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Unit1.h"

#include "focus.h"

namespace form = cinco::form;

bool TForm1::preTranslate(MSG& msg) {
    if (msg.hwnd != hwnd_ && !IsChild(hwnd_, msg.hwnd))
        return false;
    // A click anywhere in the window takes the focus mark away until the next Tab.
    if (msg.message == WM_LBUTTONDOWN || msg.message == WM_LBUTTONDBLCLK ||
        msg.message == WM_RBUTTONDOWN || msg.message == WM_MBUTTONDOWN)
        showFocusMark(false);
    if (msg.message != WM_KEYDOWN)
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
    showFocusMark(true);
    if (HWND w = control(next))
        SetFocus(w);
}

void TForm1::showFocusMark(bool shown) {
    if (focusMarked_ == shown)
        return;
    focusMarked_ = shown;
    if (HWND focus = GetFocus(); focus && IsChild(hwnd_, focus))
        InvalidateRect(focus, nullptr, FALSE);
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
