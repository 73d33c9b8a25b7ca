// text_test.cpp: the language a locale list picks, the look-up of a text, and the whole game in
// English. SPDX-License-Identifier: GPL-2.0-or-later
#include "accessible.h"
#include "catalogue.h"
#include "picture_text.h"
#include "play.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace cinco::testing {
namespace {

// The language in use for one test, and the game's own again after it.
struct InLanguage {
    explicit InLanguage(std::string_view language) { EXPECT_TRUE(text::use(language)); }
    ~InLanguage() { text::use(text::kOwnLanguage); }
};

TEST(Text, TheFirstLocaleTheGameSpeaksPicksItsLanguage) {
    struct Case {
        std::vector<std::string> locales;
        std::string_view language;
    };
    const Case cases[] = {
        {{"en_US.UTF-8"}, "en"},
        {{"en", "pt"}, "en"},
        {{"pt_BR.UTF-8"}, "pt"},
        {{"C"}, "pt"},
        {{"POSIX"}, "pt"},
        {{"fr_FR.UTF-8"}, "pt"},
        {{"fr_FR.UTF-8", "en_GB@euro"}, "en"}, // the first the game speaks, not the first
        {{"de", "pt_PT", "en"}, "pt"},
        {{"", "en_AU"}, "en"},
        {{"english"}, "pt"}, // a name, not a language code
        {{}, "pt"},
    };
    EXPECT_EQ(text::languages(), (std::vector<std::string_view>{"pt", "en"}));
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& l : c.locales)
            shown += "'" + l + "' ";
        EXPECT_EQ(text::choose(c.locales), c.language) << shown;
    }
}

TEST(Text, ATextIsShownInTheLanguageInUseOrAsItIsWritten) {
    EXPECT_EQ(text::language(), "pt");
    EXPECT_EQ(text::tr("Azul"), "Azul");
    {
        InLanguage english("en");
        EXPECT_EQ(text::language(), "en");
        EXPECT_EQ(text::tr("Azul"), "Blue");
        EXPECT_EQ(text::tr("Errou a\rformiga"), "You missed\rthe ants");
        EXPECT_EQ(text::tr("not a text of the game"), "not a text of the game");
        EXPECT_EQ(text::tr(""), "");
        EXPECT_FALSE(text::use("xx")); // and English stays
        EXPECT_EQ(text::language(), "en");
    }
    EXPECT_EQ(text::tr("Azul"), "Azul");
}

TEST(Text, PlaceholdersTakeTheirArgumentsInOrderOrByNumber) {
    struct Case {
        std::string_view pattern;
        std::string_view out;
    };
    const Case cases[] = {
        {"Linha %s: %s; %s.", "Linha 1: a; b."},
        {"%3$s, %1$s, %2$s", "b, 1, a"},
        {"%2$s then %s", "a then b"}, // a plain one follows the numbered one before it
        {"100%% %s", "100% 1"},
        {"%d %", "%d %"},          // not placeholders: kept as they stand
        {"%s %s %s %s", "1 a b "}, // one argument too few: nothing in its place
        {"%0$s", "%0$s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text::format(c.pattern, {"1", "a", "b"}), c.out) << c.pattern;
}

TEST(Text, EachTableIsSortedForItsLookUp) {
    for (const text::catalogue::Translation& t : text::catalogue::kTranslations) {
        EXPECT_FALSE(t.entries.empty()) << t.language;
        for (std::size_t i = 1; i < t.entries.size(); ++i)
            EXPECT_LT(t.entries[i - 1].msgid, t.entries[i].msgid) << t.language;
    }
}

// Every text a screen shows on every path through the game, every announcement,
// the accessible names and the pictures' descriptions: in English, none is left
// in Portuguese, and none is a text the English table does not hold.
TEST(Text, TheWholeGameIsShownInEnglish) {
    InLanguage english("en");
    std::set<std::string_view> english_texts;
    for (const text::catalogue::Translation& t : text::catalogue::kTranslations)
        if (t.language == "en")
            for (const text::catalogue::Entry& e : t.entries)
                english_texts.insert(e.msgstr);
    // The score, the verdict's lines after it and the letters of the answers are
    // not words of either language.
    const auto wordless = [](std::string_view s) {
        return s.find_first_not_of("0123456789ABCDH, ") == std::string_view::npos;
    };
    std::set<std::string> shown;
    for (int rightMask = 0; rightMask < 32; ++rightMask) {
        Table t;
        const auto look = [&] {
            for (const auto& [name, state] : t.window.snapshot()) {
                if (name == "lbl_debug")
                    continue;
                std::string_view caption = state.caption;
                if (name == "lbl_score") // the number, then a verdict of its own
                    caption = caption.substr(std::min(caption.find('\r'), caption.size()));
                if (!caption.empty() && caption.front() == '\r')
                    caption.remove_prefix(1);
                if (!caption.empty() && !wordless(caption))
                    shown.emplace(caption);
            }
        };
        look();
        while (t.counters().lvl < 5) {
            answer(t, rightMask & (1 << t.counters().lvl));
            look();
        }
        for (const std::string& said : t.window.announced())
            EXPECT_TRUE(said.starts_with("Score: ")) << said;
    }
    for (const std::string& s : shown)
        EXPECT_TRUE(english_texts.count(s)) << "not from the English table: " << s;
    // The verdicts, each reached by some path.
    for (const char* verdict :
         {"Congratulations!", "You missed\rthe ants", "You missed\rthe easy one"})
        EXPECT_TRUE(shown.count(verdict)) << verdict;

    EXPECT_EQ(accessible::name("Panel1"), "Puzzle");
    EXPECT_EQ(accessible::name(form::kName), "Cinco Pistas");
    EXPECT_EQ(accessible::scoreAnnouncement("101\rYou missed\rthe ants"),
              "Score: 101. You missed. the ants");
    for (std::string_view picture : kLevelPictures) {
        const std::string description =
            picture_text::name(picture) + ": " + picture_text::description(picture);
        // Portuguese leaves its accents or its words behind; English has none of them.
        for (std::string_view portuguese : {"ã", "á", "à", "ç", "é", "í", "ó", "ú", "ª", "Linha",
                                            " com ", " de ", " e ", "SIM", "NAO", "Imagem"})
            EXPECT_EQ(description.find(portuguese), std::string::npos)
                << picture << ": \"" << portuguese << "\" in " << description;
    }
    EXPECT_EQ(picture_text::name("img_lv3"), "Picture of level 3");
}

} // namespace
} // namespace cinco::testing
