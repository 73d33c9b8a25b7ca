// widgets.h: the two window classes of the program's own: the bevelled panel and the picture.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "form.h"
#include "gdi.h"
#include "pictures.h"

#include <windows.h>

#include <string_view>
#include <vector>

namespace cinco::win32 {

inline constexpr const wchar_t* kPanelClass = L"CincoPanel";
inline constexpr const wchar_t* kPictureClass = L"CincoPicture";

// Registers the classes once per module.
void registerWidgetClasses(HINSTANCE instance);

// What a panel window keeps: the siblings laid over it, which it neither paints under
// nor takes clicks from. Messages from its children (commands, custom draw, a label's
// drawing) go on to its parent. Tools read it by its window text.
struct PanelData {
    const Gdi* gdi = nullptr; // what it draws with
    std::vector<HWND> above;
};

// What a picture window keeps: its picture, how it is fitted, and the picture
// scaled for the window's present size, made when first needed. A picture fitted
// smaller than its window leaves the rest to what lies under it.
struct PictureData {
    std::string_view control;
    form::Fit fit = form::Fit::Stretch;
    PicSize controlSize; // at 96 dots per inch
    PictureStore* store = nullptr;
    HBITMAP bitmap = nullptr;
    SIZE bitmapSize{};
};

// Creates a window of the program's classes, at `at` in its parent, whose data
// outlives it.
HWND createPanel(HWND parent, PanelData& data, DWORD style, int id, const RECT& at,
                 const wchar_t* name);
HWND createPicture(HWND parent, PictureData& data, DWORD style, int id, const RECT& at,
                   const wchar_t* name);

// Makes the picture's bitmap for its present size unless it has it: decoding on
// the spot if need be. True when it made one.
bool preparePicture(HWND picture);
// Lets the picture's bitmap go, if it has one. True when it had.
bool releasePicture(HWND picture);
// Whether the picture has its bitmap for its present size.
bool isPictureReady(HWND picture);

} // namespace cinco::win32
