// catalogue.h: the translations compiled into the game from po/, one sorted table per language.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <span>
#include <string_view>

namespace cinco::text::catalogue {

struct Entry {
    std::string_view msgid; // the Portuguese
    std::string_view msgstr;
};

struct Translation {
    std::string_view language;      // as po/LINGUAS names it
    std::span<const Entry> entries; // sorted by msgid, byte by byte
};

// Written by tools/po-table from po/LINGUAS and its .po files, in that order.
extern const std::span<const Translation> kTranslations;

} // namespace cinco::text::catalogue
