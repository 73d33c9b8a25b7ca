// page.cpp: the six control operations on the page's elements, and the wiring of every control.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "page.h"

#include "focus.h"
#include "form.h"
#include "line_break.h"
#include "page_js.h"
#include "texts.h"
#include "wiring.h"

#include <algorithm>

namespace cinco::web {

// Carries presses from the page to the game's rules and the rules' answers back to the page.
// press() takes an index into kWires and dispatches it to game_, which calls back through the
// Controls operations here, and these call the page's JavaScript. captions_ keeps a copy of the
// captions, so caption() answers without asking the page. start() has to run first, as it fills
// that map and registers the indices.
Page::Page() : game_(*this) {}

void Page::start() {
    // The page's language, as a locale name ("pt-BR" is "pt_BR"), picks the game's.
    char tag[36] = {};
    page_language(tag, sizeof tag);
    std::string locale(tag);
    std::replace(locale.begin(), locale.end(), '-', '_');
    text::use(text::choose({locale}));
    // The page shows every control's first caption in it already.
    for (const form::Control& c : form::kControls)
        captions_.emplace(std::string(c.name), std::string(text::tr(c.caption)));
    // The index registered here is the number press() later receives, so both must refer to the
    // same kWires order.
    for (std::size_t i = 0; i < kWires.size(); ++i)
        page_listen(std::string(kWires[i].control).c_str(), static_cast<int>(i));
    // captions_ is filled by now, as setCaption() drops names it lacks. page_ready() stays last
    // because it releases the input kept so far.
    game_.FormShow();
    holdPictures();
    page_ready();
}

void Page::holdPictures() {
    if (game_.counters().lvl == heldFor_)
        return;
    heldFor_ = game_.counters().lvl;
    for (std::string_view picture : picturesHeld(game_.counters().lvl))
        if (!picture.empty())
            page_hold_picture(std::string(picture).c_str());
}

void Page::press(int wire) {
    // Once the game has ended, presses still arriving from the page are dropped, as is an index
    // outside kWires.
    if (ended_ || wire < 0 || wire >= static_cast<int>(kWires.size()))
        return;
    // A false result from dispatch() is the request to leave; otherwise the press may have changed
    // the level, so the held pictures are checked again.
    if (!dispatch(game_, kWires[static_cast<std::size_t>(wire)]))
        btn_sairClick();
    else
        holdPictures();
}

void Page::tabFromWindow(bool forward) {
    const std::string_view to = focus::step(focus::kWindow, forward, [](std::string_view c) {
        return page_is_shown(std::string(c).c_str()) != 0;
    });
    if (to != focus::kWindow)
        page_focus(std::string(to).c_str());
}

void Page::btn_sairClick() {
    ended_ = true;
    page_end_game();
}

void Page::setCaption(std::string_view control, std::string_view caption) {
    auto it = captions_.find(control);
    if (it == captions_.end())
        return;
    it->second = caption;
    // The page breaks its lines at line feeds.
    page_set_caption(it->first.c_str(), withLineBreaks(caption, "\n").c_str());
}

std::string Page::caption(std::string_view control) const {
    auto it = captions_.find(control);
    return it == captions_.end() ? std::string() : it->second;
}

void Page::show(std::string_view control) {
    page_set_visible(std::string(control).c_str(), 1);
}

// The focus is looked up before the control is hidden, because a browser takes the focus away from
// an element that is no longer shown. Where afterHide() answers kWindow, the game area takes the
// focus.
void Page::hide(std::string_view control) {
    std::string_view focused = focus::kWindow;
    for (const form::Control& c : form::kControls)
        if (page_has_focus(std::string(c.name).c_str()))
            focused = c.name;
    page_set_visible(std::string(control).c_str(), 0);
    if (focus::afterHide(focused, control) == focus::kWindow)
        page_focus_window();
}

bool Page::isChecked(std::string_view control) const {
    return page_is_checked(std::string(control).c_str()) != 0;
}

void Page::clearCheck(std::string_view control) {
    page_set_checked(std::string(control).c_str(), 0);
}

void Page::announce(std::string_view text) {
    page_announce(std::string(text).c_str());
}

} // namespace cinco::web
