// game.cpp: the game's own start-up up to its first paint of the level-0 screen, for bench/windows;
// then settled (the next level's picture decoded, a whole game played with the idle work between
// answers, as the program's loop does it) for its peak memory.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Unit1.h"
#include "probe.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    // As main.cpp starts the game, with the moment each step ends, told after the first paint.
    const long long entered = cinco::bench::unixNs();
    TForm1 form(instance);
    const long long made = cinco::bench::unixNs();
    form.show(showCommand);
    const long long shown = cinco::bench::unixNs();
    const auto preTranslate = [&form](MSG& msg) { return form.preTranslate(msg); };
    cinco::bench::drain(preTranslate);
    cinco::bench::reportFirstPaint();
    cinco::bench::report("main_ns", entered);
    cinco::bench::report("window_made_ns", made);
    cinco::bench::report("window_shown_ns", shown);

    // As the program's own loop: the idle work between messages, until none is left.
    const auto settle = [&] {
        cinco::bench::drain(preTranslate);
        while (form.idle())
            cinco::bench::drain(preTranslate);
    };
    settle();
    cinco::bench::report("pictures_ready_ns", cinco::bench::unixNs());
    for (const char* name : {"Button3", "Button2", "CheckBox2", "CheckBox5", "btnOk", "CheckBox5",
                             "btnOk", "CheckBox1", "btnOk"}) {
        SendMessageW(form.control(name), BM_CLICK, 0, 0);
        settle();
    }
    cinco::bench::reportMemory();
    return form.counters().score == 191 ? 0 : 1;
}
