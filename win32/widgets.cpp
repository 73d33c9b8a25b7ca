// widgets.cpp: the bevelled panel and the picture: painting, clicks passed through, pictures made.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "widgets.h"

#include "draw.h"
#include "renditions.h"
#include "window_data.h"

#include <windowsx.h>

#include <algorithm>

namespace cinco::win32 {

namespace {

// A visible sibling laid over the panel, under a point on the screen.
bool underSiblingAbove(const PanelData& data, POINT screen) {
    // Both the point and GetWindowRect are in screen coordinates, so nothing is converted. Hidden
    // siblings are skipped, and the panel keeps the clicks over them.
    for (HWND w : data.above) {
        RECT r;
        if (IsWindowVisible(w) && GetWindowRect(w, &r) && PtInRect(&r, screen))
            return true;
    }
    return false;
}

// Siblings are cut out of the clip region before the fill and the bevel, so repainting the panel
// can't wipe what they have drawn.
void paintPanel(HWND panel, const PanelData& data) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(panel, &ps);
    for (HWND w : data.above) {
        RECT r;
        if (!IsWindowVisible(w) || !GetWindowRect(w, &r))
            continue;
        // A RECT is read as two POINTs, its top-left and bottom-right corners, and moved from the
        // screen to the panel's client area, which is what ExcludeClipRect expects.
        MapWindowPoints(nullptr, panel, reinterpret_cast<POINT*>(&r), 2);
        ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
    }
    RECT r;
    GetClientRect(panel, &r);
    fill(*data.gdi, dc, r, data.gdi->colours().face);
    drawBevel(*data.gdi, dc, r);
    EndPaint(panel, &ps);
}

LRESULT panelMessage(HWND panel, PanelData& data, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        // Nonzero says the background is dealt with. An erase here would cover the siblings, as
        // the clipping is set up only in paintPanel.
        return 1;
    case WM_PAINT:
        paintPanel(panel, data);
        return 0;
    case WM_NCHITTEST:
        // The macros keep the sign: on a monitor left of the primary one x may be -10, which
        // LOWORD would turn into 65526. HTTRANSPARENT makes Windows try the windows of the same
        // thread underneath.
        if (underSiblingAbove(data, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}))
            return HTTRANSPARENT;
        break;
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
        // The parent's result goes back to the sender, since custom draw and owner draw act on the
        // reply.
        return SendMessageW(GetParent(panel), message, wParam, lParam);
    }
    return DefWindowProcW(panel, message, wParam, lParam);
}

// Where the picture is drawn in the window, from its top-left corner.
SIZE shownSize(HWND picture, PictureData& data) {
    RECT client;
    GetClientRect(picture, &client);
    // A client rectangle starts at 0, 0, so its right and bottom are its size, and the other fits
    // fill it whole.
    if (data.fit != form::Fit::Proportional)
        return {client.right, client.bottom};
    // The fit is worked out at 96 dots per inch and then scaled: a picture fitted to 100 in a
    // control 200 wide takes MulDiv(100, 300, 200) = 150 of a window 300 wide. The minimum keeps
    // the result within the window.
    const PicSize fitted = fitProportional(data.store->size(data.control), data.controlSize);
    // At the window's scale: its size now against its size at 96 dots per inch.
    return {
        std::min<LONG>(client.right, MulDiv(fitted.width, client.right, data.controlSize.width)),
        std::min<LONG>(client.bottom,
                       MulDiv(fitted.height, client.bottom, data.controlSize.height))};
}

void paintPicture(HWND picture, PictureData& data) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(picture, &ps);
    // Makes the bitmap if the size has changed since the last one. When rendering fails, an
    // earlier bitmap is still drawn at its own size, and with none nothing is drawn.
    preparePicture(picture);
    if (data.bitmap) {
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(source, data.bitmap);
        BitBlt(dc, 0, 0, data.bitmapSize.cx, data.bitmapSize.cy, source, 0, 0, SRCCOPY);
        // The bitmap must leave the DC before it can be deleted later, as GDI won't delete one
        // that is still selected.
        SelectObject(source, old);
        DeleteDC(source);
    }
    EndPaint(picture, &ps);
}

LRESULT pictureMessage(HWND picture, PictureData& data, UINT message, WPARAM wParam,
                       LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        paintPicture(picture, data);
        return 0;
    case WM_NCHITTEST:
        return HTTRANSPARENT; // a picture takes no click, as a static one
    case WM_NCDESTROY:
        if (data.bitmap)
            DeleteObject(data.bitmap);
        // The data outlives the window, so the handle is cleared to keep it from being used or
        // deleted again.
        data.bitmap = nullptr;
        break;
    }
    return DefWindowProcW(picture, message, wParam, lParam);
}

HWND createChild(const wchar_t* kind, DWORD extended, HWND parent, void* data, DWORD style, int id,
                 const RECT& at, const wchar_t* text) {
    // The instance comes from the parent, so the class is looked up in the parent's module. For a
    // child window the menu argument carries its id.
    auto* instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    return CreateWindowExW(extended, kind, text, style, at.left, at.top, at.right - at.left,
                           at.bottom - at.top, parent, reinterpret_cast<HMENU>(INT_PTR(id)),
                           instance, data);
}

// Whether the picture's bitmap is made for `size`.
bool hasBitmapFor(const PictureData& data, SIZE size) {
    // Only the size is compared. After a change of picture at the same size, releasePicture has to
    // come first or the old bitmap stays.
    return data.bitmap && size.cx == data.bitmapSize.cx && size.cy == data.bitmapSize.cy;
}

} // namespace

void registerWidgetClasses(HINSTANCE instance) {
    const struct {
        const wchar_t* name;
        WNDPROC procedure;
    } classes[] = {
        {kPanelClass, dataProc<PanelData, panelMessage>},
        {kPictureClass, dataProc<PictureData, pictureMessage>},
    };
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.hInstance = instance;
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    for (const auto& k : classes) {
        c.lpfnWndProc = k.procedure;
        c.lpszClassName = k.name;
        RegisterClassExW(&c);
    }
}

HWND createPanel(HWND parent, PanelData& data, DWORD style, int id, const RECT& at,
                 const wchar_t* name) {
    // WS_EX_CONTROLPARENT lets dialog navigation, such as the Tab key, go into the panel's
    // children.
    return createChild(kPanelClass, WS_EX_CONTROLPARENT, parent, &data, style, id, at, name);
}

HWND createPicture(HWND parent, PictureData& data, DWORD style, int id, const RECT& at,
                   const wchar_t* name) {
    return createChild(kPictureClass, 0, parent, &data, style, id, at, name);
}

bool preparePicture(HWND picture) {
    PictureData* data = windowData<PictureData>(picture);
    if (!data || !data->store)
        return false;
    const SIZE size = shownSize(picture, *data);
    // False means only that no new bitmap was made, which covers one already there as well as a
    // failure; isPictureReady tells them apart.
    if (hasBitmapFor(*data, size))
        return false;
    // The window's scale, from the control's size now and at 96 dots per inch.
    RECT client;
    GetClientRect(picture, &client);
    const int density = renditionDensity(double(client.right) / data->controlSize.width);
    HBITMAP bitmap = data->store->render(data->control, size.cx, size.cy, density);
    if (!bitmap)
        return false;
    // The old bitmap goes only once the new one exists, so a failure above loses nothing. It must
    // also go before the assignment, as releasePicture deletes whatever the data holds.
    releasePicture(picture);
    data->bitmap = bitmap;
    data->bitmapSize = size;
    // What the picture leaves of its window shows what lies under it.
    SetWindowRgn(picture,
                 size.cx < client.right || size.cy < client.bottom
                     ? CreateRectRgn(0, 0, size.cx, size.cy)
                     : nullptr,
                 IsWindowVisible(picture));
    // Windows owns the region once it is set, so it isn't deleted here. A null region lifts an
    // earlier limit when the picture fills its window again.
    return true;
}

bool releasePicture(HWND picture) {
    PictureData* data = windowData<PictureData>(picture);
    if (!data || !data->bitmap)
        return false;
    DeleteObject(data->bitmap);
    data->bitmap = nullptr;
    data->bitmapSize = {};
    return true;
}

bool isPictureReady(HWND picture) {
    PictureData* data = windowData<PictureData>(picture);
    // The size is worked out afresh, so resizing the window is enough to make this false until
    // preparePicture runs again.
    return data && hasBitmapFor(*data, shownSize(picture, *data));
}

} // namespace cinco::win32
