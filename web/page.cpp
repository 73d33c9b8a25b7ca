// page.cpp: the six control operations on the page's elements, and the wiring of every control.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "page.h"

#include "form.h"
#include "page_js.h"
#include "wiring.h"

#include <array>

namespace cinco::web {

namespace {

// The score as a sentence: its lines (the verdict) become sentences of their own.
std::string scoreAnnouncement(std::string_view caption) {
    std::string text = "Pontuação: ";
    for (char c : caption)
        text += c == '\r' ? std::string(". ") : std::string(1, c);
    return text;
}

} // namespace

Page::Page() : game_(*this) {
    for (const form::Control& c : form::kControls)
        captions_.emplace(std::string(c.name), std::string(c.caption));
}

void Page::start() {
    for (std::size_t i = 0; i < kWires.size(); ++i)
        page_listen(std::string(kWires[i].control).c_str(), static_cast<int>(i));
    game_.FormShow();
    page_ready();
}

void Page::press(int wire) {
    if (ended_ || wire < 0 || wire >= static_cast<int>(kWires.size()))
        return;
    if (!dispatch(game_, kWires[static_cast<std::size_t>(wire)]))
        btn_sairClick();
}

void Page::rehearse() {
    Game rehearsal(*this);
    playing_ = &rehearsal;
    // Each screen is laid out in turn.
    page_rehearse(1);
    rehearsal.FormShow();
    rehearsal.Button3Click();
    page_rehearse(1);
    rehearsal.Button2Click();
    for (std::string_view box : {"CheckBox2", "CheckBox5"})
        tick(box);
    page_rehearse(1);
    rehearsal.btnOkClick();
    page_rehearse(1);
    tick("CheckBox5");
    rehearsal.btnOkClick();
    page_rehearse(1);
    tick("CheckBox1");
    rehearsal.btnOkClick();
    page_rehearse(1);
    // The first screen again, as the window's description has it.
    for (const form::Control& c : form::kControls) {
        setCaption(c.name, c.caption);
        if (c.visible)
            show(c.name);
        else
            hide(c.name);
        if (c.kind == form::Kind::CheckBox)
            page_set_checked(std::string(c.name).c_str(), 0);
    }
    page_rehearse(0);
    playing_ = &game_;
}

void Page::tick(std::string_view box) {
    const std::string name(box);
    page_set_checked(name.c_str(), 1);
    if (const Wire* w = findWire(box))
        dispatch(*playing_, *w);
}

void Page::btn_sairClick() {
    ended_ = true;
    page_end_game();
}

void Page::setCaption(std::string_view control, std::string_view caption) {
    auto it = captions_.find(control);
    if (it == captions_.end())
        return;
    const bool changed = it->second != caption;
    it->second = caption;
    page_set_caption(it->first.c_str(), it->second.c_str());
    if (changed && control == "lbl_score")
        page_announce(scoreAnnouncement(caption).c_str());
}

std::string Page::caption(std::string_view control) const {
    auto it = captions_.find(control);
    return it == captions_.end() ? std::string() : it->second;
}

void Page::show(std::string_view control) {
    page_set_visible(std::string(control).c_str(), 1);
}

void Page::hide(std::string_view control) {
    page_set_visible(std::string(control).c_str(), 0);
}

bool Page::isChecked(std::string_view control) const {
    return page_is_checked(std::string(control).c_str()) != 0;
}

void Page::clearCheck(std::string_view control) {
    const std::string name(control);
    if (!page_is_checked(name.c_str()))
        return;
    page_set_checked(name.c_str(), 0);
    // A page reports no change made by a script: the box's handler is called here.
    if (const Wire* w = findWire(control))
        dispatch(*playing_, *w);
}

} // namespace cinco::web
