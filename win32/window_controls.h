// window_controls.h: the six operations the rules redraw a level with, on the window's child
// windows. SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "controls.h"

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace cinco::win32 {

// Every control's child window, made with the window, by name.
class WindowControls : public Controls {
public:
    // `fit` sizes a label to a new caption; `say` has assistive tools say a text.
    WindowControls(std::function<void(std::string_view)> fit,
                   std::function<void(std::string_view)> say)
        : fit_(std::move(fit)), say_(std::move(say)) {}

    // The window that takes the focus from a control being hidden.
    void setWindow(HWND window) { window_ = window; }
    // A child window by the control's name (a name of form.h, which outlives it).
    void add(std::string_view name, HWND control);
    // The control's child window; null for a name the window lacks.
    HWND control(std::string_view name) const;
    // The name of a control's child window; "" for any other window.
    std::string_view name(HWND control) const;

    void setCaption(std::string_view control, std::string_view caption) override;
    std::string caption(std::string_view control) const override;
    void show(std::string_view control) override;
    void hide(std::string_view control) override;
    bool isChecked(std::string_view control) const override;
    void clearCheck(std::string_view control) override;
    void announce(std::string_view text) override { say_(text); }

private:
    HWND window_ = nullptr;
    std::function<void(std::string_view)> fit_;
    std::function<void(std::string_view)> say_;
    std::map<std::string_view, HWND> byName_;
    std::map<std::string_view, std::string> captions_;
};

} // namespace cinco::win32
