// texts.h: the texts a player meets, in the player's language, from the catalogue built in.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace cinco::text {

// Every text is written in the game's own language, Portuguese, and is the key of
// its translations (a gettext msgid). The catalogue po/cinco-pistas.pot is
// extracted from the calls of tr() and N_() (tools/update-po).

// Marks a text for the catalogue where it is only kept (a table, a constant): it is
// looked up with tr() where it is shown.
constexpr std::string_view N_(std::string_view msgid) {
    return msgid;
}

// The game's own language, which every other falls back to.
inline constexpr std::string_view kOwnLanguage = "pt";

// The languages the game speaks: its own first, then its translations in the
// order po/LINGUAS lists them.
std::vector<std::string_view> languages();

// Those languages as a message lists them, the last two joined by `last`: "pt and
// en" for " and ", "pt, en or fr" for " or ".
std::string languageList(std::string_view last);

// The language a platform's ordered list of locale names picks ("en_US.UTF-8",
// "pt_BR", "en", "C"), by gettext's rule: the first one the game speaks wins, by
// its name without codeset and modifier ("en_US") or else by its language
// ("en"); when none is, the game's own.
std::string_view choose(const std::vector<std::string>& locales);

// Shows every text in `language` from now on (one of languages()); false, and
// nothing changes, for a language the game does not speak.
bool use(std::string_view language);
// The language texts are shown in; the game's own until use() says otherwise.
std::string_view language();

// `msgid` in the language in use: its translation, or `msgid` itself (whose
// storage the result then shares).
std::string_view tr(std::string_view msgid);

// `pattern` with each "%s" replaced by the next of `args` and each "%N$s" by the
// Nth, so that a translation may put them in another order; "%%" is one '%'.
std::string format(std::string_view pattern, std::initializer_list<std::string_view> args);

} // namespace cinco::text
