// Unit1.cpp: the window, built from its description, with its rounded shape, its drawing and its
// wiring. SPDX-License-Identifier: GPL-2.0-or-later
#include "Unit1.h"

#include "accessible.h"
#include "draw.h"
#include "focus.h"
#include "picture_text.h"
#include "text.h"
#include "window_data.h"
#include "wiring.h"

#include <algorithm>
#include <vector>

namespace form = cinco::form;
namespace win32 = cinco::win32;

namespace {

constexpr const wchar_t* kFormClass = L"CincoForm1";
constexpr int kFirstId = 100; // the child windows' ids, in the order they are made

// The order the controls are made in, a parent before its children: the tab stops by
// their place in the tab order, then the rest as the window declares them. It is their
// Z order among siblings, and so the order Windows and assistive tools walk them; one
// made later than its turn still takes its place in it.
const std::vector<const form::Control*>& makingOrder() {
    static const std::vector<const form::Control*> order = [] {
        std::vector<const form::Control*> o;
        for (const form::Control& c : form::kControls)
            o.push_back(&c);
        std::stable_sort(o.begin(), o.end(), [](const auto* a, const auto* b) {
            const auto rank = [](const form::Control* c) {
                return c->tabOrder < 0 ? 1000 : c->tabOrder;
            };
            return rank(a) < rank(b);
        });
        std::stable_partition(o.begin(), o.end(),
                              [](const auto* c) { return c->parent == form::kName; });
        return o;
    }();
    return order;
}

// Whether the window's first screen shows the control: it and its parents visible.
bool shownAtStart(const form::Control& c) {
    for (const form::Control* p = &c; p; p = form::find(p->parent))
        if (!p->visible)
            return false;
    return true;
}

bool overlap(const form::Rect& a, const form::Rect& b) {
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

// The siblings the window lays over a control where the two meet: in the
// description, as in the design, a control declared later lies above.
std::vector<const form::Control*> laidOver(const form::Control& below) {
    std::vector<const form::Control*> above;
    bool later = false;
    for (const form::Control& c : form::kControls) {
        if (later && c.parent == below.parent &&
            overlap(form::windowRect(c), form::windowRect(below)))
            above.push_back(&c);
        later = later || &c == &below;
    }
    return above;
}

// The colour a control's text is drawn in, by its role.
std::uint32_t inkOf(const form::Control* c) {
    return form::kCyanNight.*form::inkRole(c ? c->ink : form::Ink::Text);
}

RECT workArea() {
    POINT origin{0, 0};
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromPoint(origin, MONITOR_DEFAULTTOPRIMARY), &info);
    return info.rcWork;
}

} // namespace

TForm1::TForm1(HINSTANCE instance) : instance_(instance), gdi_(instance) {
    // Every control is of the program's own classes: nothing of the common controls'
    // library is loaded, which under Wine costs the start more than all the windows.
    win32::registerWidgetClasses(instance);
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.hInstance = instance;
    c.lpfnWndProc = windowProc;
    c.lpszClassName = kFormClass;
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    RegisterClassExW(&c); // its icons come after the first paint, at its resolution

    // No frame and no caption bar: the window cannot be moved or resized. It opens
    // on the primary monitor, whose resolution it then takes; made at the place and
    // size that resolution gives it, as the system's is the primary monitor's.
    const RECT work = workArea();
    dpi_ = int(GetDpiForSystem());
    RECT at = centred(work);
    CreateWindowExW(WS_EX_APPWINDOW, kFormClass, win32::widen(form::kCaption).c_str(),
                    WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX, at.left, at.top,
                    at.right - at.left, at.bottom - at.top, nullptr, nullptr, instance, this);
    controls_.setWindow(hwnd_);
    // Tools read the window by the game's name, not by its caption, which is not drawn.
    accessible_.name(hwnd_, win32::widen(cinco::accessible::name(form::kName)));
    if (const int dpi = int(GetDpiForWindow(hwnd_)); dpi != dpi_) {
        dpi_ = dpi;
        at = centred(work);
        SetWindowPos(hwnd_, nullptr, at.left, at.top, at.right - at.left, at.bottom - at.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    gdi_.build(dpi_);
    createControls();
    // The first puzzle's picture is ready for the first paint; the others come after it.
    win32::preparePicture(control(cinco::kLevelPictures.front()));
    FormCreate();
}

TForm1::~TForm1() {
    closing_ = true;
    annotations_.clear();
    if (IsWindow(hwnd_))
        DestroyWindow(hwnd_);
    for (HICON icon : icons_)
        if (icon)
            DestroyIcon(icon);
}

void TForm1::createControls() {
    // Under Wine every window costs round trips to its server: the first paint waits
    // only for the windows it shows.
    for (const form::Control* c : makingOrder())
        if (shownAtStart(*c))
            control(c->name);
}

HWND TForm1::make(std::string_view name) {
    const form::Control* c = form::find(name);
    HWND parent = !c ? nullptr : c->parent == form::kName ? hwnd_ : control(c->parent);
    if (!parent)
        return nullptr;
    HWND w = createControl(*c, parent);
    described_[w] = c;
    controls_.add(c->name, w);
    if (const std::string_view accessibleName = cinco::accessible::name(c->name);
        !accessibleName.empty())
        accessible_.name(w, win32::widen(accessibleName));
    // Its place among its siblings, as if all had been made at once: Windows puts a new
    // child window below those made before it, so one made out of its turn goes just
    // below the last sibling before it that is made already.
    HWND after = HWND_TOP;
    bool past = false, last = true;
    for (const form::Control* other : makingOrder()) {
        past = past || other == c;
        HWND m = other->parent == c->parent && other != c ? controls_.made(other->name) : nullptr;
        if (m && past)
            last = false;
        else if (m)
            after = m;
    }
    if (!last)
        SetWindowPos(w, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // A label draws with its face itself (drawLabel); a static keeps its font in its
    // window's bytes, one more round trip to the server.
    if (c->kind != form::Kind::Label)
        SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(gdi_.font(c->font)), FALSE);
    // A panel leaves the place of what lies over it: this control, or for a new
    // panel those made before it.
    for (auto& [panelName, panel] : panels_)
        for (const form::Control* above : laidOver(*form::find(panelName)))
            if (above == c)
                panel.above.push_back(w);
            else if (HWND h = panelName == c->name ? controls_.made(above->name) : nullptr)
                panel.above.push_back(h);
    return w;
}

HWND TForm1::createControl(const form::Control& c, HWND parent) {
    DWORD style = WS_CHILD | (c.tabOrder >= 0 ? WS_TABSTOP : 0);
    // One the first screen shows is made hidden, and shown with the window: see show().
    if (c.visible && !shown_)
        shownWithWindow_.push_back(c.name);
    else if (c.visible)
        style |= WS_VISIBLE;
    // Each child its own id, as notifications carry one (WM_DRAWITEM's 0 is a menu's).
    const int id = kFirstId + int(described_.size());
    // Made where it lies, at its size and with its first caption, as the rules set it
    // later: under Wine, a move or a new text is one more round trip to the server, and
    // a visible one is drawn twice.
    RECT at = scaledRect(c);
    const std::wstring text = win32::shownText(c.caption);
    switch (c.kind) {
    case form::Kind::Panel: {
        win32::PanelData& data = panels_[c.name];
        data.gdi = &gdi_;
        data.accessible = &accessible_;
        // A panel is no tab stop itself: its children take its place in the chain.
        return win32::createPanel(parent, data, (style & ~WS_TABSTOP) | WS_CLIPCHILDREN, id, at);
    }
    case form::Kind::Label: {
        // Drawn from its layout, see fit().
        win32::TextLayout layout = labelLayout(c, text);
        const SIZE size = labelSize(c, layout);
        at.right = at.left + size.cx;
        at.bottom = at.top + size.cy;
        win32::LabelData& data = labelData_[c.name];
        data.accessible = &accessible_;
        HWND w = win32::createLabel(parent, data, style, id, at, text.c_str());
        labels_[w] = std::move(layout);
        return w;
    }
    case form::Kind::Button:
    case form::Kind::CheckBox: {
        win32::ButtonData& data = buttonData_[c.name];
        data.gdi = &gdi_;
        data.accessible = &accessible_;
        data.checkBox = c.kind == form::Kind::CheckBox;
        return win32::createButton(parent, data, style, id, at, text.c_str());
    }
    case form::Kind::Picture: {
        win32::PictureData& data = pictureData_[c.name];
        data.control = c.name;
        data.fit = c.fit;
        data.controlSize = {c.geometry.width, c.geometry.height};
        data.store = &pictures_;
        // Assistive tools read a picture by its name and description in words.
        const std::wstring name = win32::widen(cinco::picture_text::name(c.name));
        HWND w = win32::createPicture(parent, data, style, id, at, name.c_str());
        annotations_.describe(w, name, win32::widen(cinco::picture_text::description(c.name)));
        return w;
    }
    }
    return nullptr;
}

const form::Control* TForm1::described(HWND w) const {
    auto it = described_.find(w);
    return it == described_.end() ? nullptr : it->second;
}

void TForm1::applyFonts() {
    for (const form::Control& c : form::kControls)
        if (HWND w = controls_.made(c.name); w && c.kind != form::Kind::Label)
            SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(gdi_.font(c.font)), FALSE);
}

void TForm1::layout() {
    for (const form::Control& c : form::kControls)
        if (HWND w = controls_.made(c.name)) {
            const RECT at = scaledRect(c);
            SetWindowPos(w, nullptr, at.left, at.top, at.right - at.left, at.bottom - at.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            fit(c.name);
        }
}

RECT TForm1::centred(const RECT& work) const {
    // On a work area too small for it, from its top-left corner.
    const int w = scaled(form::kWidth), h = scaled(form::kHeight);
    const LONG left = work.left + std::max(0L, (work.right - work.left - w) / 2);
    const LONG top = work.top + std::max(0L, (work.bottom - work.top - h) / 2);
    return {left, top, left + w, top + h};
}

RECT TForm1::scaledRect(const form::Control& c) const {
    const form::Rect& g = c.geometry;
    return {scaled(g.left), scaled(g.top), scaled(g.right()), scaled(g.bottom())};
}

void TForm1::fit(std::string_view name) {
    const form::Control* c = form::find(name);
    HWND w = controls_.made(name);
    if (!c || !w || c->kind != form::Kind::Label)
        return;
    win32::TextLayout& layout = labels_[w];
    layout = labelLayout(*c, win32::windowText(w));
    const SIZE size = labelSize(*c, layout);
    SetWindowPos(w, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(w, nullptr, TRUE);
}

// A wrapping label keeps its width and grows downwards; the others fit their text.
win32::TextLayout TForm1::labelLayout(const form::Control& c, std::wstring_view text) const {
    const bool wraps = c.sizing == form::Sizing::WrapToWidth;
    return win32::layoutText(gdi_.font(c.font), text, wraps ? labelWidth(c) : 0);
}

SIZE TForm1::labelSize(const form::Control& c, const win32::TextLayout& layout) const {
    return {c.sizing == form::Sizing::WrapToWidth ? labelWidth(c) : layout.width, layout.height};
}

void TForm1::drawLabel(const DRAWITEMSTRUCT& item) {
    const form::Control* c = described(item.hwndItem);
    auto layout = labels_.find(item.hwndItem);
    if (!c || layout == labels_.end())
        return;
    win32::fill(gdi_, item.hDC, item.rcItem, form::kCyanNight.face);
    SetTextColor(item.hDC, win32::colour(inkOf(c)));
    win32::drawText(item.hDC, gdi_.font(c->font), layout->second, 0, 0);
}

void TForm1::paintFirst() {
    // The whole first screen in one device context: the window and every control
    // over it, each drawn by its own WM_PRINTCLIENT, as it paints itself. Under Wine
    // each window that erases and paints itself takes a device context and its update
    // region from the server, round trips that were a tenth of the start. Later paints
    // are each window's own.
    HDC dc = GetDCEx(hwnd_, nullptr, DCX_CACHE | DCX_CLIPSIBLINGS);
    RECT client;
    GetClientRect(hwnd_, &client);
    win32::fill(gdi_, dc, client, form::kCyanNight.face);
    paintControls(dc);
    ReleaseDC(hwnd_, dc);
    RedrawWindow(hwnd_, nullptr, nullptr,
                 RDW_VALIDATE | RDW_NOERASE | RDW_NOFRAME | RDW_ALLCHILDREN);
    painted_ = true;
}

void TForm1::paintControls(HDC dc) {
    // Each control over its parent, and over the siblings declared before it.
    const auto paint = [&](const auto& self, std::string_view parent) -> void {
        for (const form::Control& c : form::kControls) {
            if (c.parent != parent)
                continue;
            HWND w = controls_.made(c.name);
            if (!w || !IsWindowVisible(w))
                continue;
            RECT r;
            GetWindowRect(w, &r);
            MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&r), 2);
            const int saved = SaveDC(dc);
            IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
            SetViewportOrgEx(dc, r.left, r.top, nullptr);
            SendMessageW(w, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
            RestoreDC(dc, saved);
            self(self, c.name);
        }
    };
    paint(paint, form::kName);
}

void TForm1::setIcons() {
    iconsSet_ = true;
    for (HICON icon : icons_)
        if (icon)
            DestroyIcon(icon);
    const int sizes[2][2] = {{SM_CXICON, SM_CYICON}, {SM_CXSMICON, SM_CYSMICON}};
    for (int i = 0; i < 2; ++i) {
        icons_[i] = static_cast<HICON>(LoadImageW(
            instance_, L"MAINICON", IMAGE_ICON, GetSystemMetricsForDpi(sizes[i][0], UINT(dpi_)),
            GetSystemMetricsForDpi(sizes[i][1], UINT(dpi_)), 0));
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
    const int d = scaled(form::kCornerDiameter);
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
    if (!shown_) {
        shown_ = true;
        // The first screen's controls become visible only now, by their style alone:
        // showing the window has given none of them anything to erase or paint, and
        // the window's first paint draws them (paintFirst).
        for (std::string_view name : shownWithWindow_)
            if (HWND w = controls_.made(name))
                SetWindowLongPtrW(w, GWL_STYLE, GetWindowLongPtrW(w, GWL_STYLE) | WS_VISIBLE);
        shownWithWindow_.clear();
        SetFocus(control(cinco::focus::first()));
        FormShow();
    }
    UpdateWindow(hwnd_);
}

void TForm1::click(HWND w) {
    const form::Control* c = described(w);
    if (!c)
        return;
    if (const cinco::Wire* wire = cinco::findWire(c->name); wire && !cinco::dispatch(game_, *wire))
        btn_sairClick();
}

bool TForm1::idle() {
    if (!painted_)
        return false;
    // The taskbar's and the switcher's icons: under Wine, each a round trip to the
    // X server that the first paint does not wait for.
    if (!iconsSet_) {
        setIcons();
        return true;
    }
    for (const form::Control* c : makingOrder())
        if (!controls_.made(c->name) && control(c->name))
            return true;
    // What assistive tools read of the pictures besides their names.
    if (annotations_.apply())
        return true;
    // Levels only move forward: the level's own picture and the next one's are
    // all the window will need.
    const auto held = cinco::picturesHeld(game_.counters().lvl);
    for (std::string_view name : cinco::kLevelPictures)
        if (std::find(held.begin(), held.end(), name) == held.end() &&
            win32::releasePicture(controls_.made(name)))
            return true;
    for (std::string_view name : held)
        if (!name.empty() && win32::preparePicture(control(name)))
            return true;
    return false;
}

void TForm1::rescale(int dpi, const RECT& suggested) {
    dpi_ = dpi;
    gdi_.build(dpi_);
    applyFonts();
    SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    setRoundedRegion();
    layout();
    setIcons();
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

LRESULT CALLBACK TForm1::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (win32::nothingOutsideClient(message))
        return 0;
    auto* form = win32::windowData<TForm1>(hwnd, message, lParam);
    if (!form)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    if (message == WM_NCCREATE)
        form->hwnd_ = hwnd;
    return form->handle(hwnd, message, wParam, lParam);
}

LRESULT TForm1::handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        if (!painted_) {
            paintFirst();
        } else {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd_, &ps);
            win32::fill(gdi_, dc, ps.rcPaint, form::kCyanNight.face);
            EndPaint(hwnd_, &ps);
        }
        return 0;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED && lParam)
            click(reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_DRAWITEM:
        drawLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_SETCURSOR:
        if (reinterpret_cast<HWND>(wParam) == controls_.made("btn_sair")) {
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
            SetFocus(lastFocus_);
            return 0;
        }
        break;
    case WM_GETOBJECT:
        if (LRESULT object = accessible_.object(hwnd, wParam, lParam))
            return object;
        break;
    case WM_DPICHANGED:
        rescale(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_DESTROY:
        if (!closing_)
            PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        hwnd_ = nullptr;
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}
