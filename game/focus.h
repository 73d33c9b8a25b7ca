// focus.h: where the keyboard focus goes at the start, after a hide and on Tab; what Enter does.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "form.h"

#include <functional>
#include <string_view>

namespace cinco::focus {

// The window itself, holding the focus while none of its controls does.
inline constexpr std::string_view kWindow = form::kName;

// The control with the focus when the window first appears: the tab chain's first.
std::string_view first();

// Who holds the focus once `hidden` is hidden while `focused` held it: the window
// itself when that was `hidden` or a control inside it, so that the focus never
// moves on to another control by itself (Space or Enter pressed after an answer
// then lands on nothing, never on "Sair"); `focused` otherwise.
std::string_view afterHide(std::string_view focused, std::string_view hidden);

// Tab (`forward`) or Shift+Tab while `focused` holds the focus: the next control
// along the tab chain, round its end, that `takesFocus` (shown and enabled). From
// the window itself, or from a control not in the chain, Tab starts at the chain's
// start and Shift+Tab at its end. `focused` itself when no control takes it.
std::string_view step(std::string_view focused, bool forward,
                      const std::function<bool(std::string_view)>& takesFocus);

// Whether Enter, pressed while `focused` holds the focus, presses it as Space would:
// a button does, once per press of the key however long it is held (`repeat`:
// the keyboard's repeat of a held key).
bool enterPresses(std::string_view focused, bool repeat);

} // namespace cinco::focus
