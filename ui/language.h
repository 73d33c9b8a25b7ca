// language.h: the languages the desktop asks for, as a list of locale names in gettext's order.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cinco {

// The locale names the environment gives, in the order gettext reads them: each
// of LANGUAGE's (a list separated by ':'), then the first of LC_ALL, LC_MESSAGES
// and LANG that is set and not empty. text::choose() picks the game's language from it.
std::vector<std::string> environmentLocales();

// The language the game is played in: `chosen` (what --lang named) when it is
// not empty, else the one the environment picks.
std::string_view playedLanguage(std::string_view chosen);

} // namespace cinco
