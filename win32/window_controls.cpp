// window_controls.cpp: captions, visibility and ticks of the window's child windows.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "window_controls.h"

#include "focus.h"
#include "form.h"
#include "text.h"
#include "texts.h"

namespace cinco::win32 {

// Finds child windows by name and changes their captions, visibility and ticks through that
// lookup. A control has to be added before the other calls reach its window; those that change one
// do nothing for an unknown name. Captions are also recorded here, so reading one back never asks
// the window.
void WindowControls::add(std::string_view name, HWND control) {
    byName_[name] = control;
}

HWND WindowControls::control(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

// Searches every entry, as the map is keyed by name. An empty result means the window wasn't
// added, which hide relies on.
std::string_view WindowControls::name(HWND control) const {
    for (const auto& [n, w] : byName_)
        if (w == control)
            return n;
    return {};
}

void WindowControls::setCaption(std::string_view name, std::string_view caption) {
    if (!control(name))
        return;
    auto it = byName_.find(name);
    // Uses the map's own key, as the caller's view may not outlast the call. The fitting comes
    // last, when the record and the window both have the new caption.
    captions_[it->first] = caption;
    SetWindowTextW(it->second, shownText(caption).c_str());
    fit_(it->first);
}

std::string WindowControls::caption(std::string_view name) const {
    if (auto it = captions_.find(name); it != captions_.end())
        return it->second;
    // With no caption set, the form's own is translated on each call.
    const form::Control* c = form::find(name);
    return c ? std::string(text::tr(c->caption)) : std::string();
}

void WindowControls::show(std::string_view name) {
    if (HWND w = control(name))
        ShowWindow(w, SW_SHOWNA);
}

void WindowControls::hide(std::string_view name) {
    HWND w = control(name);
    if (!w)
        return;
    // Where the focus goes is the rules' (focus.h); left to itself, Windows would
    // give it to the control's parent, the panel.
    if (HWND focus = GetFocus(); focus && (focus == w || IsChild(w, focus))) {
        // The focus may be in an inner window that has no name here; it then counts as the control
        // being hidden.
        const std::string_view focused = this->name(focus).empty() ? name : this->name(focus);
        const std::string_view next = focus::afterHide(focused, name);
        SetFocus(next == focus::kWindow ? window_ : control(next));
    }
    ShowWindow(w, SW_HIDE);
}

bool WindowControls::isChecked(std::string_view name) const {
    HWND w = control(name);
    // A missing control counts as unticked, and so does the indeterminate state.
    return w && SendMessageW(w, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void WindowControls::clearCheck(std::string_view name) {
    if (HWND w = control(name))
        SendMessageW(w, BM_SETCHECK, BST_UNCHECKED, 0);
}

} // namespace cinco::win32
