// driver.h: the real Win32 window of the game, driven and read as a player and a screen reader
// would. SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "Unit1.h"

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

namespace wintest {

// What the window shows of one control, read through the system.
struct Seen {
    std::string caption; // UTF-8, lines broken by "\r"
    bool visible = false;
    bool checked = false;
};

std::string utf8(std::wstring_view text);

// One game window, shown, with its messages run through the program's own path
// (preTranslate, then TranslateMessage and DispatchMessage) until none is left.
class Driver {
public:
    Driver();
    ~Driver();

    TForm1& form() { return *form_; }
    HWND control(std::string_view name) const;
    Seen seen(std::string_view name) const;
    // True once the program has asked to end (WM_QUIT, or its window is gone).
    bool ended() const { return ended_; }

    // BM_CLICK on a control, as assistive tools press it.
    void press(std::string_view name);
    // Presses the controls that answer the puzzle of level `lvl` right or wrong (play.h).
    void answer(int lvl, bool right);
    // A left click at a point of the window's client area, given to whichever window
    // the system finds there (WindowFromPoint), as a mouse click is: posted to its
    // queue and run through the program's own path.
    void clickAt(int x, int y);
    // A key pressed and released through SendInput, with Shift held when asked.
    void key(WORD vk, bool shift = false);
    // Tabs until `name` has the focus; false when a whole round of the chain never
    // reaches it.
    bool tabTo(std::string_view name);
    // Runs every waiting message, then waits a little for late ones.
    void pump(int settleMs = 0);

    // The control that has the keyboard focus ("" for the window itself or none).
    std::string focused() const;

private:
    std::unique_ptr<TForm1> form_;
    bool ended_ = false;
};

// Has the window take a new resolution, as Windows tells it when the monitor's changes.
void changeDpi(TForm1& form, int dpi);

} // namespace wintest
