// command_line.h: reads the command line before any window: play, help, version or a mistake.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>

namespace cinco {

struct CommandLine {
    enum class Action { Play, Help, Version, Mistake };
    Action action = Action::Play;
    std::string mistake;  // for Mistake: one line naming what is wrong, ending in '\n'
    std::string language; // for Play: the language --lang names; empty: the desktop's
};

// Reads the arguments after the program name. The game's own options are -h (--help),
// -v (--version) and --lang LANGUAGE (or --lang=LANGUAGE), one of the languages the
// game speaks (text::languages()); Qt's standard options (-platform NAME, -display NAME, -reverse
// and the others QApplication takes) are let through with their values, for Qt to
// read. Anything else is a mistake: an unknown option, a Qt option without its value,
// a language the game does not speak, or an argument, as the game takes none. The first help,
// version or mistake decides.
CommandLine parseCommandLine(int argc, const char* const argv[]);

// The text of --help: usage in one screen.
std::string usage();

// The line --version prints: "cinco-pistas 1.0.0".
std::string versionLine();

} // namespace cinco
