// texts.cpp: the language in use, a text's look-up in it, and the language a locale list picks.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "texts.h"

#include "catalogue.h"

#include <algorithm>

namespace cinco::text {

namespace {

// Keeps one pointer to the translation in use and answers each look-up through it; null means that
// texts are shown as they are written. A platform's locale list goes through choose() to a
// language name, use() turns that name into the pointer, and tr() then searches that translation's
// entries. format() is independent of the language and fills the placeholders of a pattern that
// may already be translated.
const catalogue::Translation* inUse = nullptr; // none: the game's own language

// The match is exact, so callers strip territory and codeset first. Null means there is no such
// translation.
const catalogue::Translation* find(std::string_view language) {
    for (const catalogue::Translation& t : catalogue::kTranslations)
        if (t.language == language)
            return &t;
    return nullptr;
}

// The game's own name of `language` (pointing into the game), or empty when it
// does not speak it.
std::string_view spoken(std::string_view language) {
    // The game's own language is tested first because it needs no table in the catalogue.
    if (language == kOwnLanguage)
        return kOwnLanguage;
    const catalogue::Translation* t = find(language);
    // Returns the catalogue's view rather than the argument, so that the result of choose() does
    // not point into the caller's locale strings.
    return t ? t->language : std::string_view{};
}

} // namespace

std::vector<std::string_view> languages() {
    std::vector<std::string_view> out{kOwnLanguage};
    for (const catalogue::Translation& t : catalogue::kTranslations)
        out.push_back(t.language);
    return out;
}

std::string languageList(std::string_view last) {
    const std::vector<std::string_view> all = languages();
    std::string out;
    // The first name is tested before the last, so a lone language gets no separator. With three,
    // the second follows ", " and the third follows `last`.
    for (std::size_t i = 0; i < all.size(); ++i)
        out.append(i == 0 ? "" : i + 1 == all.size() ? last : ", ").append(all[i]);
    return out;
}

std::string_view choose(const std::vector<std::string>& locales) {
    for (std::string_view locale : locales) {
        // language[_territory][.codeset][@modifier]
        const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
        // "en_GB@euro" gives the name "en_GB" and the language "en". The fuller name is tried
        // first, so a translation for one territory would win over the general one.
        const std::string_view lang = name.substr(0, name.find('_'));
        for (std::string_view candidate : {name, lang})
            if (const std::string_view found = spoken(candidate); !found.empty())
                return found;
    }
    return kOwnLanguage;
}

bool use(std::string_view language) {
    if (language == kOwnLanguage) {
        inUse = nullptr;
        return true;
    }
    const catalogue::Translation* t = find(language);
    // The pointer moves only on success; a refused language leaves the current one in use.
    if (t)
        inUse = t;
    return t != nullptr;
}

std::string_view language() {
    return inUse ? inUse->language : kOwnLanguage;
}

std::string_view tr(std::string_view msgid) {
    if (!inUse)
        return msgid;
    const auto& entries = inUse->entries;
    // The binary search needs entries sorted by msgid in the order of `<`; in an unsorted table it
    // could miss texts, which would then appear untranslated.
    const auto found = std::lower_bound(
        entries.begin(), entries.end(), msgid,
        [](const catalogue::Entry& e, std::string_view id) { return e.msgid < id; });
    return found != entries.end() && found->msgid == msgid ? found->msgstr : msgid;
}

std::string format(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    std::size_t next = 0; // the argument a plain "%s" takes
    // A missing argument adds nothing, but `next` still moves on. It also follows numbered
    // placeholders: with {"1", "a", "b"}, "%2$s then %s" gives "a then b".
    const auto put = [&](std::size_t index) {
        if (index < args.size())
            out += *(args.begin() + index);
        next = index + 1;
    };
    // Each branch skips all but one character of what it consumed, and the loop skips the last.
    // Arguments go straight to `out`, so a "%s" inside one is not expanded.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::string_view rest = pattern.substr(i);
        if (rest.starts_with("%%")) {
            out += '%';
            ++i;
        } else if (rest.starts_with("%s")) {
            put(next);
            ++i;
        } else if (rest.starts_with('%')) {
            std::size_t j = 1, n = 0;
            for (; j < rest.size() && rest[j] >= '0' && rest[j] <= '9'; ++j)
                n = n * 10 + std::size_t(rest[j] - '0');
            if (n > 0 && rest.substr(j).starts_with("$s")) {
                put(n - 1);
                // For "%2$s", j is 2, the index of '$'; adding 3 here and 1 in the loop passes all
                // four characters.
                i += j + 1;
            } else {
                // Only the '%' is copied; the next passes copy what follows, so "%d" and "%0$s"
                // come out unchanged.
                out += '%';
            }
        } else {
            out += pattern[i];
        }
    }
    return out;
}

} // namespace cinco::text
