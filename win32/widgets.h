// widgets.h: the window classes of the program's own: the bevelled panel, the picture, the label
// and the button.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "accessibility.h"
#include "form.h"
#include "gdi.h"
#include "pictures.h"

#include <windows.h>

#include <string_view>
#include <vector>

namespace cinco::win32 {

inline constexpr const wchar_t* kPanelClass = L"CincoPanel";
inline constexpr const wchar_t* kPictureClass = L"CincoPicture";
inline constexpr const wchar_t* kLabelClass = L"CincoLabel";
inline constexpr const wchar_t* kButtonClass = L"CincoButton";
// BM_GETSTATE's bit for a button under the pointer, as the common controls' buttons
// give it (BST_HOT).
inline constexpr LRESULT kButtonHot = 0x0200;

// Registers the classes once per module.
void registerWidgetClasses(HINSTANCE instance);

// What a panel window keeps: the siblings drawn over it, which it neither paints
// under nor takes clicks from. Messages from its children go to its parent.
struct PanelData {
    const Gdi* gdi = nullptr;                // what it draws with
    AccessibleWindows* accessible = nullptr; // what tools read it by
    std::vector<HWND> above;
};

// What a picture window keeps: its picture, how it is fitted, and the picture
// scaled for the window's present size, made when first needed.
struct PictureData {
    std::string_view control;
    form::Fit fit = form::Fit::Stretch;
    PicSize controlSize; // at 96 dots per inch
    PictureStore* store = nullptr;
    HBITMAP bitmap = nullptr;
    SIZE bitmapSize{};
};

// What a label window keeps. It draws nothing itself: its parent paints it, as
// WM_DRAWITEM tells it to, from the lines it has laid out; it takes no click.
struct LabelData {
    AccessibleWindows* accessible = nullptr; // read as text, by its caption
};

// What a button window keeps: a push button, or a check box that ticks itself when
// clicked. It behaves as the system's buttons do: pressed while the mouse button or
// the space bar is held on it, clicked when let go over it (or sent BM_CLICK), when
// it tells its parent BN_CLICKED; it answers BM_GETCHECK, BM_SETCHECK, BM_GETSTATE
// and WM_SETFONT, and is read by tools as a push button or a check box. The program
// draws every control itself, so it needs none of the system's common controls.
struct ButtonData {
    const Gdi* gdi = nullptr;
    AccessibleWindows* accessible = nullptr;
    bool checkBox = false;
    HFONT font = nullptr;
    bool checked = false;
    bool hot = false;    // the pointer over it
    bool held = false;   // the mouse button went down on it and is still down
    bool inside = false; // while held, the pointer over it
    bool spaceDown = false;
};

// Creates a window of the program's classes, at `at` in its parent, whose data
// outlives it.
HWND createPanel(HWND parent, PanelData& data, DWORD style, int id, const RECT& at);
HWND createPicture(HWND parent, PictureData& data, DWORD style, int id, const RECT& at,
                   const wchar_t* name);
HWND createLabel(HWND parent, LabelData& data, DWORD style, int id, const RECT& at,
                 const wchar_t* text);
HWND createButton(HWND parent, ButtonData& data, DWORD style, int id, const RECT& at,
                  const wchar_t* caption);

// Makes the picture's bitmap for its present size unless it has it: decoding on
// the spot if need be. True when it made one.
bool preparePicture(HWND picture);
// Lets the picture's bitmap go, if it has one. True when it had.
bool releasePicture(HWND picture);
// Whether the picture has its bitmap for its present size.
bool isPictureReady(HWND picture);

} // namespace cinco::win32
