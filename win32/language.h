// language.h: the language the Windows edition is played in: the command line's --lang, or the
// user's preferred UI languages. SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cinco::win32 {

// The UI languages the user prefers, in the user's order, as locale names
// ("en_US", "pt_BR"): Windows' names ("en-US") with the territory after '_', as
// text::choose() reads them.
std::vector<std::string> preferredLocales();

// What the command line asks for: the language "--lang pt" or "--lang=en" names ("" for
// none), or what is wrong with it, to be shown to the player.
struct CommandLine {
    std::string language;
    std::string mistake;
};
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The program's arguments after its own name, as Windows splits its command line
// (CommandLineToArgvW), in UTF-8.
std::vector<std::string> commandLineArguments();

// The language to play in: the one the command line names, else the first of the
// user's preferred UI languages that the game speaks, else its own.
std::string_view playedLanguage(const CommandLine& line);

} // namespace cinco::win32
