// main.cpp: the web front end's entry: one game on the page, and the call back from its controls.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "page.h"

#include <emscripten/emscripten.h>

namespace {

cinco::web::Page& page() {
    static cinco::web::Page thePage;
    return thePage;
}

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void cinco_press(int wire) {
    page().press(wire);
}

extern "C" EMSCRIPTEN_KEEPALIVE void cinco_tab_from_window(int forward) {
    page().tabFromWindow(forward != 0);
}

int main() {
    page().start();
    return 0;
}
