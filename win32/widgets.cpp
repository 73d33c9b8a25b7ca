// widgets.cpp: the bevelled panel and the picture window: painting, hit testing, names.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "widgets.h"

#include "draw.h"
#include "renditions.h"
#include "window_data.h"

#include <windowsx.h>

#include <algorithm>

namespace cinco::win32 {

namespace {

// The visible sibling drawn over the panel under a point in the panel's client area.
bool underSiblingAbove(HWND panel, const PanelData& data, POINT client) {
    POINT screen = client;
    ClientToScreen(panel, &screen);
    for (HWND w : data.above) {
        RECT r;
        if (IsWindowVisible(w) && GetWindowRect(w, &r) && PtInRect(&r, screen))
            return true;
    }
    return false;
}

void paintPanel(HWND panel, const PanelData& data, HDC dc) {
    RECT r;
    GetClientRect(panel, &r);
    fill(*data.gdi, dc, r, form::kCyanNight.face);
    drawBevel(*data.gdi, dc, r);
}

LRESULT CALLBACK panelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    PanelData* data = windowData<PanelData>(panel, message, lParam);
    if (!data) // the messages before WM_NCCREATE
        return DefWindowProcW(panel, message, wParam, lParam);
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(panel, &ps);
        for (HWND w : data->above) {
            RECT r;
            if (!IsWindowVisible(w) || !GetWindowRect(w, &r))
                continue;
            MapWindowPoints(nullptr, panel, reinterpret_cast<POINT*>(&r), 2);
            ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
        }
        paintPanel(panel, *data, dc);
        EndPaint(panel, &ps);
        return 0;
    }
    case WM_PRINTCLIENT:
        paintPanel(panel, *data, reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_NCHITTEST: {
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ScreenToClient(panel, &p);
        if (underSiblingAbove(panel, *data, p))
            return HTTRANSPARENT;
        break;
    }
    case WM_GETOBJECT:
        if (data->accessible)
            if (LRESULT object = data->accessible->object(panel, wParam, lParam))
                return object;
        break;
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        return SendMessageW(GetParent(panel), message, wParam, lParam);
    }
    return DefWindowProcW(panel, message, wParam, lParam);
}

// Where the picture is drawn in the window, from its top-left corner.
SIZE shownSize(HWND picture, PictureData& data) {
    RECT client;
    GetClientRect(picture, &client);
    if (data.fit != form::Fit::Proportional)
        return {client.right, client.bottom};
    const PicSize fitted = fitProportional(data.store->size(data.control), data.controlSize);
    const int dpi = int(GetDpiForWindow(picture));
    return {std::min<LONG>(client.right, MulDiv(fitted.width, dpi, 96)),
            std::min<LONG>(client.bottom, MulDiv(fitted.height, dpi, 96))};
}

void paintPicture(HWND picture, PictureData& data) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(picture, &ps);
    preparePicture(picture);
    if (data.bitmap) {
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(source, data.bitmap);
        BitBlt(dc, 0, 0, data.bitmapSize.cx, data.bitmapSize.cy, source, 0, 0, SRCCOPY);
        SelectObject(source, old);
        DeleteDC(source);
        ExcludeClipRect(dc, 0, 0, data.bitmapSize.cx, data.bitmapSize.cy);
    }
    // What the picture leaves shows its parent, the panel and its frame.
    HWND parent = GetParent(picture);
    POINT origin{0, 0};
    MapWindowPoints(picture, parent, &origin, 1);
    SetViewportOrgEx(dc, -origin.x, -origin.y, nullptr);
    SendMessageW(parent, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    EndPaint(picture, &ps);
}

LRESULT CALLBACK pictureProc(HWND picture, UINT message, WPARAM wParam, LPARAM lParam) {
    PictureData* data = windowData<PictureData>(picture, message, lParam);
    if (!data)
        return DefWindowProcW(picture, message, wParam, lParam);
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        paintPicture(picture, *data);
        return 0;
    case WM_NCHITTEST:
        return HTTRANSPARENT; // a picture takes no click, as a static one
    case WM_NCDESTROY:
        if (data->bitmap) {
            DeleteObject(data->bitmap);
            data->bitmap = nullptr;
        }
        break;
    }
    return DefWindowProcW(picture, message, wParam, lParam);
}

HINSTANCE instanceOf(HWND window) {
    return reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
}

// Whether the picture's bitmap is made for `size`.
bool hasBitmapFor(const PictureData& data, SIZE size) {
    return data.bitmap && size.cx == data.bitmapSize.cx && size.cy == data.bitmapSize.cy;
}

} // namespace

void registerWidgetClasses(HINSTANCE instance) {
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.hInstance = instance;
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    c.lpfnWndProc = panelProc;
    c.lpszClassName = kPanelClass;
    RegisterClassExW(&c);
    c.lpfnWndProc = pictureProc;
    c.lpszClassName = kPictureClass;
    RegisterClassExW(&c);
}

HWND createPanel(HWND parent, PanelData& data, DWORD style, int id, const RECT& at) {
    return CreateWindowExW(WS_EX_CONTROLPARENT, kPanelClass, L"", style, at.left, at.top,
                           at.right - at.left, at.bottom - at.top, parent,
                           reinterpret_cast<HMENU>(INT_PTR(id)), instanceOf(parent), &data);
}

HWND createPicture(HWND parent, PictureData& data, DWORD style, int id, const RECT& at,
                   const wchar_t* name) {
    return CreateWindowExW(0, kPictureClass, name, style, at.left, at.top, at.right - at.left,
                           at.bottom - at.top, parent, reinterpret_cast<HMENU>(INT_PTR(id)),
                           instanceOf(parent), &data);
}

bool preparePicture(HWND picture) {
    PictureData* data = windowData<PictureData>(picture);
    if (!data || !data->store)
        return false;
    const SIZE size = shownSize(picture, *data);
    if (hasBitmapFor(*data, size))
        return false;
    // The window's scale, from the control's size now and at 96 dots per inch.
    RECT client;
    GetClientRect(picture, &client);
    const int density = renditionDensity(double(client.right) / data->controlSize.width);
    HBITMAP bitmap = data->store->render(data->control, size.cx, size.cy, density);
    if (!bitmap)
        return false;
    if (data->bitmap)
        DeleteObject(data->bitmap);
    data->bitmap = bitmap;
    data->bitmapSize = size;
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
    return data && hasBitmapFor(*data, shownSize(picture, *data));
}

} // namespace cinco::win32
