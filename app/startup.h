// startup.h: brings the game up, from the application object to the shown window.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "theme.h"

#include <QString>

#include <memory>

class QApplication;
class TForm1;

namespace cinco {

// Names the application, applies the theme (a missing one is reported and the
// game goes on in the toolkit's look), creates the main window Form1, centres
// it on the screen and shows it. The caller runs the event loop.
std::unique_ptr<TForm1> startGame(QApplication& app, const QString& theme = kThemeName);

} // namespace cinco
