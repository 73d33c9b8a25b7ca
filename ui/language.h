// language.h: the languages the desktop asks for, as a list of locale names in gettext's order.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <vector>

namespace cinco {

// The locale names the environment gives, in the order gettext reads them: each
// of LANGUAGE's (a list separated by ':'), then the first of LC_ALL, LC_MESSAGES
// and LANG that is set and not empty. text::choose() picks the game's language from it.
std::vector<std::string> environmentLocales();

} // namespace cinco
