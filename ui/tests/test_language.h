// test_language.h: a test of the window runs in the language the environment asks for, as the
// program does. SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "language.h"
#include "texts.h"

#include <cstdlib>
#include <string_view>

namespace cinco::testing {

// Uses the language the environment picks, and says whether it is the one the
// test's registration meant (CINCO_TEST_LANGUAGE, when set): a stray LC_ALL must
// not turn the English run into a second Portuguese one.
inline bool useEnvironmentLanguage() {
    text::use(text::choose(environmentLocales()));
    const char* meant = std::getenv("CINCO_TEST_LANGUAGE");
    return !meant || text::language() == std::string_view(meant);
}

} // namespace cinco::testing
