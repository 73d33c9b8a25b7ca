// wrap_test.cpp: a label's lines break at the blanks while words fit, and give back their text.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace cinco {
namespace {

using Lines = std::vector<std::string_view>;

// A line fits in `width` characters.
Lines wrapAt(std::string_view text, std::size_t width) {
    return wrapWords(text, [width](std::string_view line) { return line.size() <= width; });
}

std::string joined(const Lines& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text.append(i ? " " : "").append(lines[i]);
    return text;
}

struct Case {
    std::string_view text;
    std::size_t width;
    Lines lines;
};

TEST(WrapWords, BreaksAtBlanksWhileWordsFitAndKeepsEveryBlank) {
    const Case cases[] = {
        {"", 5, {""}},
        {"word", 5, {"word"}},
        {"ab cd", 5, {"ab cd"}},          // fits exactly
        {"ab cd ef", 5, {"ab cd", "ef"}}, // one character too many
        {"abcdefgh", 5, {"abcdefgh"}},    // longer than any line
        {"ab abcdefgh cd", 5, {"ab", "abcdefgh", "cd"}},
        {"abcdefgh ab", 5, {"abcdefgh", "ab"}},
        {" ab", 5, {" ab"}},                // a leading blank
        {"ab ", 5, {"ab "}},                // a trailing one
        {"abcde ", 5, {"abcde", ""}},       // ... on a full line
        {" abcdefgh", 5, {"", "abcdefgh"}}, // ... before a word too long
        {"ab  cd", 5, {"ab ", "cd"}},       // a run of blanks
        {"a   b", 5, {"a   b"}},
        {"   ", 5, {"   "}},                 // blanks alone
        {"ab cd ef", 0, {"ab", "cd", "ef"}}, // nothing fits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << '"' << c.text << "\" in " << c.width);
        const Lines lines = wrapAt(c.text, c.width);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(joined(lines), c.text);
    }
}

// At every width: each line fits unless it is one word, and none could have taken
// the next line's first word.
TEST(WrapWords, EveryLineIsAsFullAsItCanBe) {
    const std::string_view text = "Qual  regra explica todos os casos? Marque-as e clique ";
    for (std::size_t width = 0; width <= text.size() + 1; ++width) {
        SCOPED_TRACE(::testing::Message() << "width " << width);
        const Lines lines = wrapAt(text, width);
        EXPECT_EQ(joined(lines), text);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_TRUE(lines[i].size() <= width || lines[i].find(' ') == std::string_view::npos)
                << "line " << i << " \"" << lines[i] << "\"";
            if (i + 1 < lines.size()) {
                EXPECT_GT(lines[i].size() + 1 +
                              lines[i + 1].substr(0, lines[i + 1].find(' ')).size(),
                          width)
                    << "line " << i << " \"" << lines[i] << "\"";
            }
        }
    }
}

// The window's captions are wide strings.
TEST(WrapWords, WrapsWideText) {
    const std::wstring_view text = L" ab cd ";
    const auto lines = wrapWords(text, [](std::wstring_view line) { return line.size() <= 3; });
    EXPECT_EQ(lines, (std::vector<std::wstring_view>{L" ab", L"cd "}));
}

} // namespace
} // namespace cinco
