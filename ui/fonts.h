// fonts.h: the faces the window is designed with, embedded in the program.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "form.h"

#include <QFont>

namespace cinco {

// Registers the embedded faces once, and maps the design's family names onto
// their metric-compatible free equivalents. Safe to call again.
void registerFonts();

// The font of a control's role, at its pixel size.
QFont designFont(form::FontRole role);

} // namespace cinco
