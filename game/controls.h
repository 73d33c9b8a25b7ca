// controls.h: the six operations the game performs on the window's named controls.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace cinco {

// The window as the rules see it. Controls are addressed by their object names
// ("lbl_score", "Button3", "CheckBox4", ...). Texts are UTF-8; a line break inside
// a caption is a single carriage return.
//
// An implementation reports the player's changes of a check box's tick by calling
// that box's handler (wiring.h); clearCheck() is a plain setter, whose change the
// rules report to themselves.
class Controls {
public:
    virtual ~Controls() = default;

    virtual void setCaption(std::string_view control, std::string_view caption) = 0;
    virtual std::string caption(std::string_view control) const = 0;
    virtual void show(std::string_view control) = 0;
    virtual void hide(std::string_view control) = 0;
    virtual bool isChecked(std::string_view control) const = 0;
    virtual void clearCheck(std::string_view control) = 0;
    // Has assistive technologies say `text` now, without moving the focus: a
    // screen reader speaks it. The rules say when (accessible.h).
    virtual void announce(std::string_view text) { static_cast<void>(text); }
};

} // namespace cinco
