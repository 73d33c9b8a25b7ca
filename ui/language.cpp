// language.cpp: the languages the desktop asks for, read from the environment.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "language.h"

#include "texts.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace cinco {

std::vector<std::string> environmentLocales() {
    std::vector<std::string> locales;
    // An unset variable and an empty one both come back as an empty view, so the callers need a
    // single test.
    const auto get = [](const char* name) -> std::string_view {
        const char* value = std::getenv(name);
        return value ? value : "";
    };
    std::string_view list = get("LANGUAGE");
    while (!list.empty()) {
        // For "pt_BR:en" the colon is at 5 and six characters go; "en" then has no colon, so its
        // length, 2, stands in and the list empties.
        const std::size_t colon = std::min(list.find(':'), list.size());
        // Empty entries, as in "pt::en", are passed over.
        if (colon > 0)
            locales.emplace_back(list.substr(0, colon));
        list.remove_prefix(std::min(colon + 1, list.size()));
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const std::string_view value = get(name); !value.empty()) {
            locales.emplace_back(value);
            break;
        }
    return locales;
}

std::string_view playedLanguage(std::string_view chosen) {
    return chosen.empty() ? text::choose(environmentLocales()) : chosen;
}

} // namespace cinco
