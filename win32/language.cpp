// language.cpp: the command line's --lang and the user's preferred UI languages, read from Windows.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "language.h"

#include "text.h"
#include "texts.h"

#include <windows.h>

#include <shellapi.h>

#include <algorithm>

namespace cinco::win32 {

namespace {

CommandLine mistake(std::string what) {
    return {{}, std::move(what)};
}

} // namespace

// Asks twice, first for the length in characters and then for the names; if either call fails the
// list is empty.
std::vector<std::string> preferredLocales() {
    ULONG count = 0, size = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0)
        return {};
    std::wstring names(size, L'\0');
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size))
        return {};
    // One name after another, each ended by a null, the list by another.
    std::vector<std::string> locales;
    // For "en-US", "de" and the closing null, `end` is 5 and then 8, and `at` goes 0, 6, 9, where
    // the null stops the loop. The min() covers a name with no null after it, for which find()
    // returns npos.
    for (std::size_t at = 0; at < names.size() && names[at] != L'\0';) {
        const std::size_t end = std::min(names.find(L'\0', at), names.size());
        std::string locale = narrow(std::wstring_view(names).substr(at, end - at));
        std::replace(locale.begin(), locale.end(), '-', '_');
        locales.push_back(std::move(locale));
        at = end + 1;
    }
    return locales;
}

// Stops at the first mistake; when --lang is given more than once, the last one counts.
CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view arg = arguments[i];
        if (arg != "--lang" && !arg.starts_with("--lang="))
            return mistake("The game takes no argument \"" + std::string(arg) +
                           "\": only --lang and a language, " + text::languageList(" and ") + ".");
        // Checked before the index moves on, so that `++i` below stays within the arguments.
        if (arg == "--lang" && i + 1 == arguments.size())
            return mistake("--lang needs a language: " + text::languageList(" and ") + ".");
        // "--lang xx" uses up two arguments, "--lang=xx" one, its value starting after the 7
        // characters of "--lang=". Both then pass the same check, which wants an exact match.
        const std::string_view value = arg == "--lang" ? arguments[++i] : arg.substr(7);
        const std::vector<std::string_view> spoken = text::languages();
        if (std::find(spoken.begin(), spoken.end(), value) == spoken.end())
            return mistake("--lang: the game does not speak \"" + std::string(value) +
                           "\"; it speaks " + text::languageList(" and ") + ".");
        line.language = value;
    }
    return line;
}

std::vector<std::string> commandLineArguments() {
    int n = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &n);
    std::vector<std::string> arguments;
    // Starts at 1 to pass over the program's name. If the split failed, `argv` is null and the
    // list stays empty.
    for (int i = 1; argv && i < n; ++i)
        arguments.push_back(narrow(argv[i]));
    // CommandLineToArgvW returns one block for the array and its strings, so a single LocalFree
    // ends both, after narrow() has made its copies.
    LocalFree(argv);
    return arguments;
}

// Windows' preferences are read only when the command line named no language.
std::string_view playedLanguage(const CommandLine& line) {
    return line.language.empty() ? text::choose(preferredLocales()) : line.language;
}

} // namespace cinco::win32
