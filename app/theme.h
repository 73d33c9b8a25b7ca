// theme.h: applies one of the program's built-in visual themes.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "form.h"

#include <QString>

class QApplication;

namespace cinco {

// The built-in theme the game starts with.
inline const QString kThemeName =
    QString::fromLatin1(form::kThemeName.data(), qsizetype(form::kThemeName.size()));

// The colours of a built-in theme, or nullptr for a name the program does not carry.
const form::Colours* findTheme(const QString& name);

// Applies the built-in theme of that name to the whole application. When the
// program does not carry it, shows "Style '<name>' not found" in a box with a
// single Close button and leaves the toolkit's own look in place.
void trySetStyle(QApplication& app, const QString& name);

} // namespace cinco
