// Unit1.cpp: the window, built from its description, with its rounded shape, its drawing and its
// wiring. SPDX-License-Identifier: GPL-2.0-or-later
#include "Unit1.h"

#include "accessible.h"
#include "draw.h"
#include "focus.h"
#include "window_data.h"
#include "wiring.h"

#include <algorithm>
#include <vector>

namespace form = cinco::form;
namespace win32 = cinco::win32;

namespace {

// Builds the game's window and turns its messages into calls on the rules. The constructor
// registers the class, creates the window and its controls and leaves them hidden; the first
// show() sets the focus and starts the game. From then on windowProc() finds the TForm1 of a
// window and handle() sorts the messages: clicks go through click() to the rules, drawing requests
// to drawLabel() and drawButton(), and a change of resolution to rescale(). described_ links a
// child window to its description, and labels_ holds the line layouts that drawLabel() paints.
constexpr const wchar_t* kFormClass = L"CincoForm1";

} // namespace

// The window is created first, with no size, because its resolution can only be asked of an
// existing window. Passing this to CreateWindowExW lets windowProc() reach the object while the
// call is still running. The drawing resources are built before the controls and fonts that
// follow, and the rounded region comes last.
TForm1::TForm1(HINSTANCE instance) : instance_(instance), gdi_(instance) {
    // The system's BUTTON and STATIC of common controls 6, which the manifest asks for.
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&classes);
    win32::registerWidgetClasses(instance);
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.hInstance = instance;
    c.lpfnWndProc = windowProc;
    c.lpszClassName = kFormClass;
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    RegisterClassExW(&c);

    // No frame and no caption bar: the window cannot be moved or resized. It opens
    // on the primary monitor, at the scale and place the rules give it there.
    CreateWindowExW(WS_EX_APPWINDOW, kFormClass, win32::widen(form::kCaption).c_str(),
                    WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0, 0, nullptr,
                    nullptr, instance, this);
    place(int(GetDpiForWindow(hwnd_)));
    controls_.setWindow(hwnd_);
    // Tools read the window by the game's name, not by its caption, which is not drawn.
    accessible_ = std::make_unique<win32::WindowAccessible>(
        hwnd_, win32::widen(cinco::accessible::name(form::kName)));
    gdi_.build(dpi_);
    createControls(form::kName, hwnd_);
    setFonts();
    setIcons();
    FormCreate();
}

// closing_ is set first so that the WM_DESTROY sent by DestroyWindow posts no quit message. The
// annotations are cleared while the picture windows still exist, and the icons are destroyed only
// after the window that uses them. If the window is gone already, WM_NCDESTROY has set hwnd_ to
// null and DestroyWindow is skipped.
TForm1::~TForm1() {
    closing_ = true;
    annotations_.clear();
    if (IsWindow(hwnd_))
        DestroyWindow(hwnd_);
    for (HICON icon : icons_)
        if (icon)
            DestroyIcon(icon);
}

const form::Control* TForm1::described(HWND w) const {
    auto it = described_.find(w);
    return it == described_.end() ? nullptr : it->second;
}

void TForm1::drawLabel(const DRAWITEMSTRUCT& item) {
    const form::Control* c = described(item.hwndItem);
    auto layout = labels_.find(item.hwndItem);
    // A label without a stored layout draws nothing; the text painted comes from labels_, not from
    // the window's caption.
    if (!c || layout == labels_.end())
        return;
    win32::fill(gdi_, item.hDC, item.rcItem, gdi_.colours().face);
    SetTextColor(item.hDC, win32::colour(gdi_.colours().*form::inkRole(c->ink)));
    SetBkMode(item.hDC, TRANSPARENT);
    win32::drawText(item.hDC, gdi_.font(c->font), layout->second, 0, 0);
}

LRESULT TForm1::drawButton(const NMCUSTOMDRAW& draw) {
    const form::Control* c = described(draw.hdr.hwndFrom);
    // Only the stage before painting is taken over; the other stages, and buttons without a
    // description, are left to the system.
    if (!c || draw.dwDrawStage != CDDS_PREPAINT)
        return CDRF_DODEFAULT;
    // The system's button keeps its state; the window draws it in the theme's colours.
    const std::wstring caption = win32::windowText(draw.hdr.hwndFrom);
    const bool focused = draw.uItemState & CDIS_FOCUS;
    const win32::ButtonFace face{caption,
                                 gdi_.font(c->font),
                                 focused,
                                 bool(draw.uItemState & CDIS_HOT),
                                 bool(draw.uItemState & CDIS_SELECTED),
                                 bool(draw.uItemState & CDIS_DISABLED),
                                 SendMessageW(draw.hdr.hwndFrom, BM_GETCHECK, 0, 0) == BST_CHECKED,
                                 focused && focusMarked_ && form::marksFocus(c->kind)};
    (c->kind == form::Kind::CheckBox ? win32::drawCheckBox : win32::drawButton)(gdi_, draw.hdc,
                                                                                draw.rc, face);
    // Keeps the system from painting its own button over the one just drawn.
    return CDRF_SKIPDEFAULT;
}

void TForm1::setIcons() {
    for (HICON icon : icons_)
        if (icon)
            DestroyIcon(icon);
    // The sizes follow the window's resolution: a big icon of 32 pixels at 96 dpi is asked for at
    // 48 pixels at 144 dpi.
    const UINT dpi = GetDpiForWindow(hwnd_);
    const int sizes[2][2] = {{SM_CXICON, SM_CYICON}, {SM_CXSMICON, SM_CYSMICON}};
    for (int i = 0; i < 2; ++i) {
        icons_[i] = static_cast<HICON>(LoadImageW(instance_, L"MAINICON", IMAGE_ICON,
                                                  GetSystemMetricsForDpi(sizes[i][0], dpi),
                                                  GetSystemMetricsForDpi(sizes[i][1], dpi), 0));
        SendMessageW(hwnd_, WM_SETICON, i == 0 ? ICON_BIG : ICON_SMALL,
                     reinterpret_cast<LPARAM>(icons_[i]));
    }
}

void TForm1::FormCreate() {
    setRoundedRegion();
}

void TForm1::setRoundedRegion() {
    // Windows leaves out the region's right and bottom edges, hence one pixel more
    // each way.
    RECT r;
    GetWindowRect(hwnd_, &r);
    // A diameter of 20 in the description, for example, becomes MulDiv(20, 144, 96) = 30 pixels at
    // 144 dpi.
    const int d = scaled(form::kCornerDiameter);
    // The system owns the region once it is set, so it is not deleted here.
    SetWindowRgn(hwnd_, CreateRoundRectRgn(0, 0, r.right - r.left + 1, r.bottom - r.top + 1, d, d),
                 TRUE);
}

void TForm1::FormShow() {
    game_.FormShow();
}

void TForm1::btn_sairClick() {
    PostQuitMessage(0);
}

void TForm1::show(int showCommand) {
    ShowWindow(hwnd_, showCommand);
    // Later calls only show and repaint the window; the focus and the game's start belong to the
    // first one.
    if (!shown_) {
        shown_ = true;
        SetFocus(control(cinco::focus::first()));
        FormShow();
    }
    UpdateWindow(hwnd_);
}

void TForm1::click(HWND w) {
    const form::Control* c = described(w);
    if (!c)
        return;
    // A control without a wire does nothing when clicked. A false result from dispatch() is the
    // request to leave.
    if (const cinco::Wire* wire = cinco::findWire(c->name); wire && !cinco::dispatch(game_, *wire))
        btn_sairClick();
}

bool TForm1::idle() {
    // Levels only move forward: the level's own picture and the next one's are
    // all the window will need.
    const auto held = cinco::picturesHeld(game_.counters().lvl);
    // Each call does one piece of work and returns, so waiting messages get their turn. Letting go
    // comes before preparing: when the held pictures change from A and B to B and C, one call
    // releases A, a later one prepares C, and the call that finds nothing left returns false.
    for (std::string_view name : cinco::kLevelPictures)
        if (std::find(held.begin(), held.end(), name) == held.end() &&
            win32::releasePicture(control(name)))
            return true;
    for (std::string_view name : held)
        if (!name.empty() && win32::preparePicture(control(name)))
            return true;
    return false;
}

// place() comes first because setRoundedRegion() measures the window as it now stands. The fonts
// are set again after gdi_ is rebuilt, and the repaint waits until the rest is in place.
void TForm1::rescale(int systemDpi) {
    place(systemDpi);
    gdi_.build(dpi_);
    setFonts();
    setRoundedRegion();
    layout();
    setIcons();
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

LRESULT CALLBACK TForm1::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* form = win32::windowData<TForm1>(hwnd, message, lParam);
    // Some messages, such as WM_GETMINMAXINFO, arrive before WM_NCCREATE, when no object is tied
    // to the window yet.
    if (!form)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    // CreateWindowExW has not returned yet, but the messages it sends already need hwnd_.
    if (message == WM_NCCREATE)
        form->hwnd_ = hwnd;
    return form->handle(hwnd, message, wParam, lParam);
}

LRESULT TForm1::handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        // Reports the background as erased; WM_PAINT fills it, which avoids painting it twice.
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd_, &ps);
        win32::fill(gdi_, dc, ps.rcPaint, gdi_.colours().face);
        EndPaint(hwnd_, &ps);
        return 0;
    }
    case WM_COMMAND:
        // A menu command also has zero in the high word, which equals BN_CLICKED; only a control's
        // message carries a window in lParam.
        if (HIWORD(wParam) == BN_CLICKED && lParam)
            click(reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_NOTIFY:
        if (reinterpret_cast<const NMHDR*>(lParam)->code == NM_CUSTOMDRAW)
            return drawButton(*reinterpret_cast<const NMCUSTOMDRAW*>(lParam));
        break;
    case WM_DRAWITEM:
        drawLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_SETCURSOR:
        // wParam is the window under the cursor, here a child that passed the question up to its
        // parent. Returning TRUE stops the child from setting its own cursor.
        if (const form::Control* c = described(reinterpret_cast<HWND>(wParam));
            c && std::find(form::kPointingHand.begin(), form::kPointingHand.end(), c->name) !=
                     form::kPointingHand.end()) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        break;
    case WM_ACTIVATE:
        // The focused control keeps the focus while another window is active.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            lastFocus_ = focus && IsChild(hwnd, focus) ? focus : nullptr;
        } else if (lastFocus_ && IsWindowVisible(lastFocus_)) {
            // The game may have hidden the control meanwhile, hence the visibility test. Returning
            // here skips DefWindowProcW, which would give the focus to the window itself.
            SetFocus(lastFocus_);
            return 0;
        }
        break;
    case WM_GETOBJECT:
        // accessible_ is still null early in construction. A zero result leaves the answer to the
        // system's default object.
        if (LRESULT object = accessible_ ? accessible_->object(wParam, lParam) : 0)
            return object;
        break;
    case WM_SETTINGCHANGE:
        if (wParam != SPI_SETHIGHCONTRAST)
            break;
        [[fallthrough]];
    case WM_SYSCOLORCHANGE:
        // High contrast turned on or off, or the system's colours changed: the
        // controls in the system's colours, or the theme's again.
        gdi_.build(dpi_);
        setFonts();
        RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        break;
    case WM_DPICHANGED:
        // Windows reports the same resolution for both axes, so either word would do. The
        // rectangle suggested in lParam is not used, as place() decides where the window goes.
        rescale(HIWORD(wParam));
        return 0;
    case WM_DESTROY:
        // A window destroyed from elsewhere ends the message loop; one destroyed by the destructor
        // does not.
        if (!closing_)
            PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        // This is the window's last message. The default handling below still gets the handle from
        // the hwnd parameter.
        hwnd_ = nullptr;
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}
