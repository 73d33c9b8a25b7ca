// page_js.h: the few JavaScript functions (js/library.js) the front end drives the page with.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Controls are the page's elements whose ids are their names; texts are UTF-8.
extern "C" {
// The page's language as its <html lang> names it ("pt-BR", "en"), into `out`: at
// most `size` bytes, its end included.
void page_language(char* out, int size);
void page_set_caption(const char* control, const char* caption);
void page_set_visible(const char* control, int visible);
// Whether the control (for a check box, its box) is the innermost one with the focus.
int page_has_focus(const char* control);
// The game area takes the focus itself, once the handler running has changed the page.
void page_focus_window();
// Whether the control is on screen; the control takes the focus.
int page_is_shown(const char* control);
void page_focus(const char* control);
int page_is_checked(const char* control);
void page_set_checked(const char* control, int checked);
// A click on the control (a change of a check box's tick) calls cinco_press(wire),
// from page_ready() on.
void page_listen(const char* control, int wire);
// The picture control's picture is decoded ahead of its screen (held), once fetched.
void page_hold_picture(const char* picture);
// Says a text to screen readers, politely.
void page_announce(const char* text);
// The game area goes away; the page says the game has ended.
void page_end_game();
// Every control is wired and the first screen set: the input the page has kept
// since it was painted is passed on, in order, and from here on each as it comes.
void page_ready();
}
