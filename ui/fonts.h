// fonts.h: the faces the window is designed with, embedded in the program.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QFont>

namespace cinco {

enum class DesignFont {
    Default,    // "Tahoma", 11 pixels: every control without a font of its own
    Question,   // "Times New Roman", 24 pixels
    ScoreTitle, // "Arial Narrow", 32 pixels
    Score,      // "Tahoma", 21 pixels
};

// Registers the embedded faces once, and maps the design's family names onto
// their metric-compatible free equivalents. Safe to call again.
void registerFonts();

QFont designFont(DesignFont which);

} // namespace cinco
