// focus.cpp: the keyboard's way round the window.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "focus.h"

#include <algorithm>
#include <vector>

namespace cinco::focus {

std::string_view first() {
    return form::tabChain().front();
}

std::string_view afterHide(std::string_view focused, std::string_view hidden) {
    for (const form::Control* c = form::find(focused); c; c = form::find(c->parent))
        if (c->name == hidden)
            return kWindow;
    return focused;
}

std::string_view step(std::string_view focused, bool forward,
                      const std::function<bool(std::string_view)>& takesFocus) {
    std::vector<std::string_view> chain = form::tabChain();
    if (!forward)
        std::reverse(chain.begin(), chain.end());
    // The focused control goes last, so the walk starts just after it.
    if (const auto at = std::find(chain.begin(), chain.end(), focused); at != chain.end())
        std::rotate(chain.begin(), at + 1, chain.end());
    for (std::string_view name : chain)
        if (takesFocus(name))
            return name;
    return focused;
}

bool enterPresses(std::string_view focused, bool repeat) {
    const form::Control* c = form::find(focused);
    return !repeat && c && c->kind == form::Kind::Button;
}

} // namespace cinco::focus
