// Unit1.h: TForm1, the game's one window on the plain Windows API, with every control and its
// handlers. SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "accessibility.h"
#include "com.h"
#include "form.h"
#include "game.h"
#include "gdi.h"
#include "pictures.h"
#include "text.h"
#include "text_layout.h"
#include "widgets.h"
#include "window_controls.h"

#include <windows.h>

#include <commctrl.h>

#include <map>
#include <memory>
#include <string_view>

// The window is built from its description (game/form.h): every control a child
// window of the system's classes (BUTTON, STATIC) or of the program's own (panel,
// picture), made once with the window. A click on a control calls its handler in the
// rules, which redraw a level through the window's named child windows.
class TForm1 {
public:
    // Creates Form1 (FormCreate: its rounded region) and all its controls, hidden
    // until show().
    explicit TForm1(HINSTANCE instance);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // ShowWindow and UpdateWindow; the first show calls FormShow.
    void show(int showCommand);
    HWND handle() const { return hwnd_; }
    // A control's child window by its name ("Button3", "img_lv0", "Panel1"...); null
    // for a name the window lacks.
    HWND control(std::string_view name) const { return controls_.control(name); }
    const cinco::Counters& counters() const { return game_.counters(); }
    // The program's own keyboard handling: Tab and Shift+Tab along the tab order,
    // which shows the focus mark, and Enter on the focused button; a click hides the
    // mark. True when the message was taken; the message loop calls it for every
    // message before dispatching it.
    bool preTranslate(MSG& msg);
    // One piece of the work left between messages: a picture the game has hidden
    // let go, or the next level's picture decoded and scaled, so that the window
    // holds two at most and an answer never waits for one. False when nothing is left.
    bool idle();
    int dpi() const { return dpi_; }

    // Event handlers.
    void FormCreate();
    void FormShow();
    void btn_sairClick();

private:
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void createControls(std::string_view parent, HWND parentWindow);
    HWND createControl(const cinco::form::Control& c, HWND parent, int id);
    // The control's rectangle in its parent at the window's resolution.
    RECT scaledRect(const cinco::form::Control& c) const;
    const cinco::form::Control* described(HWND w) const;
    void setRoundedRegion();
    void layout();
    void fit(std::string_view name);
    // A label's lines for its text, and the size it takes for them.
    cinco::win32::TextLayout labelLayout(const cinco::form::Control& c,
                                         std::wstring_view text) const;
    SIZE labelSize(const cinco::form::Control& c, const cinco::win32::TextLayout& layout) const;
    void drawLabel(const DRAWITEMSTRUCT& item);
    LRESULT drawButton(const NMCUSTOMDRAW& draw);
    void setFonts();
    void setIcons();
    void click(HWND control);
    void focusNext(bool forward);
    // Shows or hides the focus mark of the focused control (form::marksFocus).
    void showFocusMark(bool shown);
    // At the scale and place the rules give the window on its monitor at the system's
    // resolution there.
    void place(int systemDpi);
    void rescale(int systemDpi);
    int scaled(int pixels) const { return MulDiv(pixels, dpi_, 96); }

    HINSTANCE instance_;
    HWND hwnd_ = nullptr;
    int dpi_ = 96;
    bool shown_ = false;
    bool closing_ = false;
    // The focus is the keyboard's: Tab brought it and no click has moved it since. Wine
    // keeps no keyboard-cue state (WM_QUERYUISTATE), so the window keeps its own.
    bool focusMarked_ = false;
    HWND lastFocus_ = nullptr; // the focused control when the window was last deactivated
    HICON icons_[2] = {};
    cinco::win32::Com com_; // before what it makes, so that it outlives them
    cinco::win32::Gdi gdi_;
    cinco::win32::PictureStore pictures_{instance_};
    cinco::win32::PictureAnnotations annotations_;
    std::unique_ptr<cinco::win32::WindowAccessible> accessible_;
    std::map<HWND, const cinco::form::Control*> described_; // each child window's description
    std::map<HWND, cinco::win32::TextLayout> labels_;       // each label's lines, from fit()
    // What the windows of the program's own classes keep, by control (a map's
    // entries stay where they are).
    std::map<std::string_view, cinco::win32::PanelData> panels_;
    std::map<std::string_view, cinco::win32::PictureData> pictureData_;
    cinco::win32::WindowControls controls_{
        [this](std::string_view name) { fit(name); },
        [this](std::string_view text) { accessible_->announce(cinco::win32::widen(text)); }};
    cinco::Game game_{controls_};
};

// Runs the program's message loop until Sair (or a close) ends it; returns the
// exit code, 0 after Sair. Between messages it lets the window do its idle work.
int runMessageLoop(TForm1& form);
