// accessibility.h: tells assistive technologies what the window and its controls are.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

namespace cinco {

// Gives the window the role of a frame, each picture control that of an image and the
// panel that of a panel, where Qt would offer plain containers ("filler" to a screen
// reader). Call it before the window's controls are built: Qt keeps the first
// accessible interface it makes for a control. Calling it again does nothing.
void installAccessibleRoles();

} // namespace cinco
