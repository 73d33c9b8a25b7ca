// driver.cpp: the real Win32 window of the game, driven and read through the system.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "driver.h"

#include "form.h"
#include "play.h"

#include <string>

namespace wintest {

// WideCharToMultiByte is called twice, first with no buffer to learn the byte count and then to
// fill a string of exactly that size. Passing explicit lengths keeps a terminating null out of the
// result.
std::string utf8(std::wstring_view text) {
    if (text.empty())
        return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string out(n, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

Driver::Driver() : form_(std::make_unique<TForm1>(GetModuleHandleW(nullptr))) {
    form_->show(SW_SHOWNORMAL);
    // SendInput delivers to the foreground window, so key() and tabTo() depend on this.
    SetForegroundWindow(form_->handle());
    pump();
}

Driver::~Driver() {
    // A test may already have closed the window through the game itself, so the handle is checked
    // before it is destroyed.
    if (IsWindow(form_->handle()))
        DestroyWindow(form_->handle());
    pump();
    // A WM_QUIT left by the program must not end the next window's loop.
    MSG msg;
    while (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

HWND Driver::control(std::string_view name) const {
    return form_->control(name);
}

Seen Driver::seen(std::string_view name) const {
    Seen s;
    HWND h = control(name);
    // An unknown control gives the default Seen: empty caption, not visible, not checked.
    if (!h)
        return s;
    std::wstring text = cinco::win32::windowText(h);
    // A line break is "\r\n" in a Windows control, "\r" in the rules.
    for (size_t at; (at = text.find(L"\r\n")) != std::wstring::npos;)
        text.erase(at + 1, 1);
    s.caption = utf8(text);
    s.visible = IsWindowVisible(h);
    s.checked = SendMessageW(h, BM_GETCHECK, 0, 0) == BST_CHECKED;
    return s;
}

// Drains the queue, lets the form do its idle work, and returns only when both are exhausted and
// settleMs has passed. With 0 it never waits.
void Driver::pump(int settleMs) {
    const ULONGLONG until = GetTickCount64() + settleMs;
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                ended_ = true;
                // WM_QUIT only sets the flag; the messages behind it are still dispatched.
                continue;
            }
            if (!form_->preTranslate(msg)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
        }
        if (!IsWindow(form_->handle()))
            ended_ = true;
        // As the program's own loop does when no message waits: the pictures left.
        if (!ended_ && form_->idle())
            continue;
        const ULONGLONG now = GetTickCount64();
        if (now >= until)
            return;
        // Sleeps for the time left but wakes on new input, which the next round of the loop then
        // handles.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, DWORD(until - now), QS_ALLINPUT);
    }
}

void Driver::press(std::string_view name) {
    SendMessageW(control(name), BM_CLICK, 0, 0);
    pump();
}

void Driver::answer(int lvl, bool right) {
    for (const std::string& name : cinco::testing::presses(lvl, right))
        press(name);
}

void Driver::clickAt(int x, int y) {
    POINT screen{x, y};
    ClientToScreen(form_->handle(), &screen);
    HWND target = WindowFromPoint(screen);
    // Another window lying over the point gets no click, and the call does nothing.
    if (!target || (target != form_->handle() && !IsChild(form_->handle(), target)))
        return;
    POINT local = screen;
    ScreenToClient(target, &local);
    const LPARAM at = MAKELPARAM(local.x, local.y);
    // Posted rather than sent, so that both messages pass through preTranslate in pump().
    PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(target, WM_LBUTTONUP, 0, at);
    pump();
}

void Driver::key(WORD vk, bool shift) {
    // Room for the longest sequence: Shift down, key down, key up, Shift up. Without Shift only
    // two entries are used.
    INPUT in[4]{};
    int n = 0;
    auto add = [&](WORD k, bool up) {
        in[n].type = INPUT_KEYBOARD;
        in[n].ki.wVk = k;
        in[n].ki.wScan = WORD(MapVirtualKeyW(k, MAPVK_VK_TO_VSC));
        in[n].ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        ++n;
    };
    if (shift)
        add(VK_SHIFT, false);
    add(vk, false);
    add(vk, true);
    if (shift)
        add(VK_SHIFT, true);
    SendInput(n, in, sizeof(INPUT));
    // Injected input reaches the queue with a delay, hence the 30 ms.
    pump(30);
}

bool Driver::tabTo(std::string_view name) {
    for (size_t i = 0; i <= cinco::form::tabChain().size() + 1; ++i) {
        if (focused() == name)
            return true;
        key(VK_TAB);
    }
    return focused() == name;
}

std::string Driver::focused() const {
    HWND f = GetFocus();
    // Testing f first keeps a missing control's null handle from matching when nothing has the
    // focus.
    for (const cinco::form::Control& c : cinco::form::kControls)
        if (f && control(c.name) == f)
            return std::string(c.name);
    return {};
}

void changeDpi(TForm1& form, int dpi) {
    const int w = MulDiv(cinco::form::kWidth, dpi, 96), h = MulDiv(cinco::form::kHeight, dpi, 96);
    RECT suggested{0, 0, w, h};
    // Sent, not posted: the message carries a pointer to a local RECT, which must outlive its
    // handling.
    SendMessageW(form.handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));
}

} // namespace wintest
