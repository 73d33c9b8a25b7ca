// theme.h: applies one of the program's built-in visual themes.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

class QApplication;

namespace cinco {

// The built-in theme the game starts with.
inline const QString kThemeName = QStringLiteral("Cyan Night");

// Looks the theme up among the program's resources (":/themes/" followed by the
// name in capitals without blanks: "Cyan Night" is CYANNIGHT) and applies it to
// the whole application. When it is not there, shows "Style '<name>' not found"
// in a box with a single Close button if `showErrorDialog` is set, leaves the
// toolkit's own look in place and returns false.
bool trySetStyle(QApplication& app, const QString& name, bool showErrorDialog = true);

// The resource that holds a theme.
QString themeResource(const QString& name);

} // namespace cinco
