// main.cpp: starts Cinco Pistas on Windows: one window, one thread, the platform's message loop.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Unit1.h"
#include "language.h"
#include "texts.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    // A mistake on the command line is told as a program without a console tells it:
    // in a message box, before any window of the game.
    const cinco::win32::CommandLine line =
        cinco::win32::parseCommandLine(cinco::win32::commandLineArguments());
    if (!line.mistake.empty()) {
        MessageBoxW(nullptr, cinco::win32::widen(line.mistake).c_str(), L"Cinco Pistas",
                    MB_OK | MB_ICONERROR);
        return 2;
    }
    cinco::text::use(cinco::win32::playedLanguage(line));

    TForm1 form(instance);
    form.show(showCommand);
    return runMessageLoop(form);
}
