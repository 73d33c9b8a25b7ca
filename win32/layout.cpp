// layout.cpp: the window's controls made from its description, placed and sized at its scale.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Unit1.h"

#include "accessible.h"
#include "picture_text.h"
#include "placement.h"
#include "texts.h"

#include <vector>

namespace form = cinco::form;
namespace win32 = cinco::win32;

namespace {

constexpr int kFirstId = 100; // the child windows' ids, in the order they are made

bool overlap(const form::Rect& a, const form::Rect& b) {
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

// The siblings laid over a control where the two meet: in the description, as in the
// design, a control declared later lies above.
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

// The work area of the monitor a window is on.
cinco::Rect workArea(HWND window) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &info);
    const RECT& r = info.rcWork;
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

} // namespace

void TForm1::createControls(std::string_view parent, HWND parentWindow) {
    // In the order the keyboard meets them, which is the order Windows and assistive
    // tools walk siblings in.
    for (const form::Control* c : form::children(parent)) {
        HWND w = createControl(*c, parentWindow, kFirstId + int(described_.size()));
        described_[w] = c;
        controls_.add(c->name, w);
        fit(c->name);
        if (c->kind == form::Kind::Panel)
            createControls(c->name, w);
    }
    // A panel leaves the place of the siblings laid over it.
    for (auto& [name, panel] : panels_)
        if (form::find(name)->parent == parent)
            for (const form::Control* above : laidOver(*form::find(name)))
                panel.above.push_back(control(above->name));
}

HWND TForm1::createControl(const form::Control& c, HWND parent, int id) {
    const DWORD style = WS_CHILD | (c.visible ? WS_VISIBLE : 0);
    const RECT at = scaledRect(c);
    const auto make = [&](const wchar_t* kind, DWORD own, const std::wstring& text) {
        return CreateWindowExW(0, kind, text.c_str(), style | own, at.left, at.top,
                               at.right - at.left, at.bottom - at.top, parent,
                               reinterpret_cast<HMENU>(INT_PTR(id)), instance_, nullptr);
    };
    switch (c.kind) {
    case form::Kind::Panel: {
        win32::PanelData& data = panels_[c.name];
        data.gdi = &gdi_;
        // A panel is no tab stop itself: its children take its place in the chain.
        // Tools read it by its name, which it does not draw.
        return win32::createPanel(parent, data, style | WS_CLIPCHILDREN, id, at,
                                  win32::widen(cinco::accessible::name(c.name)).c_str());
    }
    case form::Kind::Label:
        // Drawn by the window from its lines (drawLabel); sized to them by fit().
        return make(WC_STATICW, SS_OWNERDRAW, win32::shownText(cinco::text::tr(c.caption)));
    case form::Kind::Button:
        return make(WC_BUTTONW, BS_PUSHBUTTON | WS_TABSTOP,
                    win32::shownText(cinco::text::tr(c.caption)));
    case form::Kind::CheckBox:
        return make(WC_BUTTONW, BS_AUTOCHECKBOX | WS_TABSTOP,
                    win32::shownText(cinco::text::tr(c.caption)));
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

void TForm1::setFonts() {
    for (const auto& [w, c] : described_)
        SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(gdi_.font(c->font)), FALSE);
}

void TForm1::place(int systemDpi) {
    const cinco::placement::Placement at = cinco::placement::place(workArea(hwnd_), systemDpi);
    dpi_ = at.dpi;
    SetWindowPos(hwnd_, nullptr, at.frame.left, at.frame.top, at.frame.width, at.frame.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm1::layout() {
    for (const auto& [w, c] : described_) {
        const RECT at = scaledRect(*c);
        SetWindowPos(w, nullptr, at.left, at.top, at.right - at.left, at.bottom - at.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        fit(c->name);
    }
}

RECT TForm1::scaledRect(const form::Control& c) const {
    const form::Rect& g = c.geometry;
    return {scaled(g.left), scaled(g.top), scaled(g.right()), scaled(g.bottom())};
}

void TForm1::fit(std::string_view name) {
    const form::Control* c = form::find(name);
    HWND w = control(name);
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
    return win32::layoutText(gdi_.font(c.font), text,
                             wraps ? scaled(c.geometry.right()) - scaled(c.geometry.left) : 0);
}

SIZE TForm1::labelSize(const form::Control& c, const win32::TextLayout& layout) const {
    const bool wraps = c.sizing == form::Sizing::WrapToWidth;
    return {wraps ? scaled(c.geometry.right()) - scaled(c.geometry.left) : layout.width,
            layout.height};
}
