// main.cpp: starts Cinco Pistas on Windows: one window, one thread, the platform's message loop.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Unit1.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    TForm1 form(instance);
    form.show(showCommand);
    return runMessageLoop(form);
}
