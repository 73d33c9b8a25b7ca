// fake_window.cpp: the recording stand-in for the window.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "fake_window.h"

#include "form.h"
#include "texts.h"

namespace cinco::testing {

FakeWindow::FakeWindow() {
    // The window as it first appears, from the same description the real one is built from.
    for (const form::Control& c : form::kControls)
        controls_[std::string(c.name)] =
            ControlState{std::string(text::tr(c.caption)), c.visible, false};
}

ControlState& FakeWindow::at(std::string_view name) {
    // The map's std::less<> lets find take the string_view without building a string, and find,
    // unlike the map's own operator[], adds no entry for an unknown name.
    auto it = controls_.find(name);
    if (it == controls_.end()) {
        ADD_FAILURE() << "the window has no control named " << name;
        // ADD_FAILURE lets the test run on, so the caller still needs a state to use. It is
        // blanked each time, so nothing written under one wrong name shows up under the next.
        static ControlState nowhere;
        return nowhere = {};
    }
    return it->second;
}

const ControlState& FakeWindow::operator[](std::string_view name) const {
    return const_cast<FakeWindow*>(this)->at(name);
}

std::set<std::string> FakeWindow::visibleControls() const {
    std::set<std::string> out;
    // Each control's own flag decides: a child of a hidden panel is still listed if its flag is
    // set.
    for (const auto& [name, state] : controls_)
        if (state.visible)
            out.insert(name);
    return out;
}

void FakeWindow::flip(int box) {
    ControlState& state = at("CheckBox" + std::to_string(box));
    state.checked = !state.checked;
}

void FakeWindow::setCaption(std::string_view control, std::string_view caption) {
    at(control).caption = caption;
}
std::string FakeWindow::caption(std::string_view control) const {
    return (*this)[control].caption;
}
void FakeWindow::show(std::string_view control) {
    at(control).visible = true;
}
void FakeWindow::hide(std::string_view control) {
    at(control).visible = false;
}
bool FakeWindow::isChecked(std::string_view control) const {
    return (*this)[control].checked;
}

// Only the record changes; unlike Table::tick, this sends no click to the game.
void FakeWindow::clearCheck(std::string_view control) {
    at(control).checked = false;
}

} // namespace cinco::testing
