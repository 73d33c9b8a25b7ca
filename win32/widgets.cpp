// widgets.cpp: the bevelled panel, the picture, the label and the button: painting, input, names.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "widgets.h"

#include "draw.h"
#include "renditions.h"
#include "text.h"
#include "window_data.h"

#include <windowsx.h>

#include <algorithm>
#include <string>

namespace cinco::win32 {

namespace {

// WM_GETOBJECT's answer: the window's own accessible object where it has one, else
// the system's.
LRESULT objectOf(AccessibleWindows* accessible, HWND window, WPARAM wParam, LPARAM lParam) {
    const LRESULT object = accessible ? accessible->object(window, wParam, lParam) : 0;
    return object ? object : DefWindowProcW(window, WM_GETOBJECT, wParam, lParam);
}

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

LRESULT panelMessage(HWND panel, PanelData& data, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(panel, &ps);
        for (HWND w : data.above) {
            RECT r;
            if (!IsWindowVisible(w) || !GetWindowRect(w, &r))
                continue;
            MapWindowPoints(nullptr, panel, reinterpret_cast<POINT*>(&r), 2);
            ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
        }
        paintPanel(panel, data, dc);
        EndPaint(panel, &ps);
        return 0;
    }
    case WM_PRINTCLIENT:
        paintPanel(panel, data, reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_NCHITTEST: {
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ScreenToClient(panel, &p);
        if (underSiblingAbove(panel, data, p))
            return HTTRANSPARENT;
        break;
    }
    case WM_GETOBJECT:
        return objectOf(data.accessible, panel, wParam, lParam);
    case WM_COMMAND:
    case WM_DRAWITEM:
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

void drawPicture(HWND picture, PictureData& data, HDC dc) {
    preparePicture(picture);
    if (data.bitmap) {
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(source, data.bitmap);
        BitBlt(dc, 0, 0, data.bitmapSize.cx, data.bitmapSize.cy, source, 0, 0, SRCCOPY);
        SelectObject(source, old);
        DeleteDC(source);
    }
}

void paintPicture(HWND picture, PictureData& data) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(picture, &ps);
    drawPicture(picture, data, dc);
    if (data.bitmap)
        ExcludeClipRect(dc, 0, 0, data.bitmapSize.cx, data.bitmapSize.cy);
    // What the picture leaves shows its parent, the panel and its frame.
    HWND parent = GetParent(picture);
    POINT origin{0, 0};
    MapWindowPoints(picture, parent, &origin, 1);
    SetViewportOrgEx(dc, -origin.x, -origin.y, nullptr);
    SendMessageW(parent, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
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
    case WM_PRINTCLIENT:
        drawPicture(picture, data, reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_NCHITTEST:
        return HTTRANSPARENT; // a picture takes no click, as a static one
    case WM_NCDESTROY:
        if (data.bitmap) {
            DeleteObject(data.bitmap);
            data.bitmap = nullptr;
        }
        break;
    }
    return DefWindowProcW(picture, message, wParam, lParam);
}

// As an owner-drawn static: its parent draws it whole.
void paintLabel(HWND label, HDC dc) {
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_STATIC;
    item.CtlID = UINT(GetDlgCtrlID(label));
    item.itemAction = ODA_DRAWENTIRE;
    item.hwndItem = label;
    item.hDC = dc;
    GetClientRect(label, &item.rcItem);
    SendMessageW(GetParent(label), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
}

LRESULT labelMessage(HWND label, LabelData& data, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        if (data.accessible)
            data.accessible->role(label, ControlRole::Label);
        break;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        paintLabel(label, BeginPaint(label, &ps));
        EndPaint(label, &ps);
        return 0;
    }
    case WM_PRINTCLIENT:
        paintLabel(label, reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_NCHITTEST:
        return HTTRANSPARENT;
    case WM_GETOBJECT:
        return objectOf(data.accessible, label, wParam, lParam);
    }
    return DefWindowProcW(label, message, wParam, lParam);
}

bool isPressed(const ButtonData& data) {
    return (data.held && data.inside) || data.spaceDown;
}

void redraw(HWND button) {
    InvalidateRect(button, nullptr, FALSE);
}

void paintButton(HWND button, const ButtonData& data, HDC dc) {
    RECT r;
    GetClientRect(button, &r);
    const std::wstring caption = windowText(button);
    const ButtonFace face{caption,     data.font,       GetFocus() == button,
                          data.hot,    isPressed(data), !IsWindowEnabled(button),
                          data.checked};
    if (data.gdi)
        (data.checkBox ? drawCheckBox : drawButton)(*data.gdi, dc, r, face);
}

void setChecked(HWND button, ButtonData& data, bool checked) {
    if (data.checked == checked)
        return;
    data.checked = checked;
    NotifyWinEvent(EVENT_OBJECT_STATECHANGE, button, OBJID_CLIENT, CHILDID_SELF);
    redraw(button);
}

// A click: a check box ticks or clears itself, then the parent hears of it.
void clicked(HWND button, ButtonData& data) {
    if (data.checkBox)
        setChecked(button, data, !data.checked);
    SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

bool inClient(HWND button, LPARAM at) {
    RECT r;
    GetClientRect(button, &r);
    return PtInRect(&r, POINT{GET_X_LPARAM(at), GET_Y_LPARAM(at)});
}

LRESULT buttonMessage(HWND button, ButtonData& b, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        if (b.accessible)
            b.accessible->role(button, b.checkBox ? ControlRole::CheckBox : ControlRole::Button);
        break;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        paintButton(button, b, BeginPaint(button, &ps));
        EndPaint(button, &ps);
        return 0;
    }
    case WM_PRINTCLIENT:
        paintButton(button, b, reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_SETFONT:
        b.font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam))
            redraw(button);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(b.font);
    case WM_SETTEXT: {
        const LRESULT set = DefWindowProcW(button, message, wParam, lParam);
        redraw(button);
        return set;
    }
    case WM_ENABLE:
    case WM_SETFOCUS:
        redraw(button);
        return 0;
    case WM_KILLFOCUS:
        b.spaceDown = false;
        if (b.held)
            ReleaseCapture();
        redraw(button);
        return 0;
    case WM_MOUSEMOVE:
        if (!b.hot) {
            b.hot = true;
            TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, button, 0};
            TrackMouseEvent(&leave);
            redraw(button);
        }
        if (b.held && b.inside != inClient(button, lParam)) {
            b.inside = !b.inside;
            redraw(button);
        }
        return 0;
    case WM_MOUSELEAVE:
        b.hot = false;
        redraw(button);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (GetFocus() != button)
            SetFocus(button);
        SetCapture(button);
        b.held = b.inside = true;
        redraw(button);
        return 0;
    case WM_LBUTTONUP:
        if (b.held) {
            const bool over = inClient(button, lParam);
            ReleaseCapture(); // WM_CAPTURECHANGED lets it go
            if (over)
                clicked(button, b);
        }
        return 0;
    case WM_CAPTURECHANGED:
        if (b.held) {
            b.held = b.inside = false;
            redraw(button);
        }
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_SPACE && !(lParam & (1 << 30)) && !b.held) {
            b.spaceDown = true;
            redraw(button);
        }
        return 0;
    case WM_KEYUP:
        if (wParam == VK_SPACE && b.spaceDown) {
            b.spaceDown = false;
            redraw(button);
            clicked(button, b);
        }
        return 0;
    case WM_GETDLGCODE:
        return b.checkBox ? DLGC_BUTTON : DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BM_CLICK:
        // As a click of the mouse: the focus comes to it first.
        if (IsWindowEnabled(button)) {
            if (GetFocus() != button)
                SetFocus(button);
            clicked(button, b);
        }
        return 0;
    case BM_GETCHECK:
        return b.checked ? BST_CHECKED : BST_UNCHECKED;
    case BM_SETCHECK:
        setChecked(button, b, wParam == BST_CHECKED);
        return 0;
    case BM_GETSTATE:
        return (b.checked ? BST_CHECKED : 0) | (isPressed(b) ? BST_PUSHED : 0) |
               (GetFocus() == button ? BST_FOCUS : 0) | (b.hot ? kButtonHot : 0);
    case WM_GETOBJECT:
        return objectOf(b.accessible, button, wParam, lParam);
    }
    return DefWindowProcW(button, message, wParam, lParam);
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
    const struct {
        const wchar_t* name;
        WNDPROC procedure;
    } classes[] = {
        {kPanelClass, dataProc<PanelData, panelMessage>},
        {kPictureClass, dataProc<PictureData, pictureMessage>},
        {kLabelClass, dataProc<LabelData, labelMessage>},
        {kButtonClass, dataProc<ButtonData, buttonMessage>},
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

namespace {

// A child window of one of these classes, with the data it keeps.
HWND createChild(const wchar_t* kind, DWORD extended, HWND parent, void* data, DWORD style, int id,
                 const RECT& at, const wchar_t* text) {
    return CreateWindowExW(extended, kind, text, style, at.left, at.top, at.right - at.left,
                           at.bottom - at.top, parent, reinterpret_cast<HMENU>(INT_PTR(id)),
                           instanceOf(parent), data);
}

} // namespace

HWND createPanel(HWND parent, PanelData& data, DWORD style, int id, const RECT& at) {
    return createChild(kPanelClass, WS_EX_CONTROLPARENT, parent, &data, style, id, at, L"");
}

HWND createPicture(HWND parent, PictureData& data, DWORD style, int id, const RECT& at,
                   const wchar_t* name) {
    return createChild(kPictureClass, 0, parent, &data, style, id, at, name);
}

HWND createLabel(HWND parent, LabelData& data, DWORD style, int id, const RECT& at,
                 const wchar_t* text) {
    return createChild(kLabelClass, 0, parent, &data, style, id, at, text);
}

HWND createButton(HWND parent, ButtonData& data, DWORD style, int id, const RECT& at,
                  const wchar_t* caption) {
    return createChild(kButtonClass, 0, parent, &data, style, id, at, caption);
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
