// command_line.cpp: reads the command line before any window: play, help, version or a mistake.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "command_line.h"

#include "texts.h"
#include "version.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

namespace cinco {

namespace {

// Qt's own options, as QCoreApplication, QGuiApplication, QApplication and the xcb
// platform plugin take them, with one dash or two. Only those marked `joined` also
// take their value after '=' (-style=fusion).
struct QtOption {
    // Stored without dashes and compared whole, so "style" does not match "stylesheet".
    std::string_view name;
    // True makes the parser step over the next argument, unless the value came after '='.
    bool takesValue;
    bool joined;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true, false},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"qwindowgeometry", true, false},
    {"qwindowicon", true, false},
    {"qwindowtitle", true, false},
    {"reverse", false, false},
    {"session", true, false},
    {"style", true, true},
    {"stylesheet", true, true},
    {"widgetcount", false, false},
    {"testability", false, false},
    {"qmljsdebugger", true, true},
    // The xcb platform's.
    {"display", true, false},
    {"geometry", true, false},
    {"title", true, false},
    {"icon", true, false},
    {"name", true, false},
    {"visual", true, false},
    {"nograb", false, false},
    {"dograb", false, false},
};

// The result points into the static table, so it stays valid for the whole run; null means the
// name is not one of Qt's.
const QtOption* findQtOption(std::string_view name) {
    const auto* found = std::find_if(std::begin(kQtOptions), std::end(kQtOptions),
                                     [&](const QtOption& o) { return o.name == name; });
    return found == std::end(kQtOptions) ? nullptr : found;
}

// One line: what is wrong, around the argument that is wrong.
CommandLine mistake(std::string_view before, std::string_view arg, std::string_view after) {
    // The pieces are copied into an owned string, so callers may pass temporaries, as the language
    // list built for a wrong --lang is.
    std::string line = "cinco-pistas: ";
    line.append(before).append("'").append(arg).append("'").append(after);
    line += " (see cinco-pistas --help)\n";
    return {CommandLine::Action::Mistake, line, {}};
}

} // namespace

// One pass from left to right that returns at the first argument to decide the outcome; reaching
// the end means Play, also when there are no arguments.
CommandLine parseCommandLine(int argc, const char* const argv[]) {
    bool optionsEnded = false;
    std::string language;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // The size test comes before arg[0] is read, so an empty argument is refused here, as is a
        // lone "-". What passes has at least two characters, which the look at arg[1] further down
        // relies on.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-')
            return mistake("unexpected argument ", arg, ": the game takes none");
        // Taken before the table lookup, where "--" would leave an empty name and be refused as
        // unknown.
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "-h" || arg == "--help" || arg == "-help")
            return {CommandLine::Action::Help, {}, {}};
        if (arg == "-v" || arg == "--version" || arg == "-version")
            return {CommandLine::Action::Version, {}, {}};
        // The '=' is part of the prefix, so "--language" is not taken for --lang and ends as an
        // unknown option.
        if (arg == "--lang" || arg.starts_with("--lang=")) {
            if (arg == "--lang" && i + 1 == argc)
                return mistake("option ", arg, " needs a value");
            // The next argument is consumed only in the separate form, after the check above has
            // shown that it exists. The 7 is the length of "--lang=", so "--lang=en" gives "en".
            // "--lang --help" takes "--help" as the language and does not show the help.
            const std::string_view value = arg == "--lang" ? argv[++i] : arg.substr(7);
            const std::vector<std::string_view> spoken = text::languages();
            if (std::find(spoken.begin(), spoken.end(), value) == spoken.end())
                return mistake("--lang: the game does not speak ", value,
                               "; it speaks " + text::languageList(" and "));
            // Copied out of argv; a later valid --lang replaces an earlier one.
            language = value;
            continue;
        }

        std::string_view name = arg.substr(arg[1] == '-' ? 2 : 1);
        // Without '=' this is npos and substr keeps the whole name. For "-style=fusion" it is 5,
        // and the name looked up is "style".
        const auto equals = name.find('=');
        const QtOption* option = findQtOption(name.substr(0, equals));
        // A known option with a value joined where none may be, such as "-reverse=yes", counts as
        // unknown too.
        if (!option || (equals != std::string_view::npos && !option->joined))
            return mistake("unknown option ", arg, "");
        if (option->takesValue && equals == std::string_view::npos) {
            if (i + 1 == argc)
                return mistake("option ", arg, " needs a value");
            // The value is skipped unread, so even one that starts with a dash is left for Qt.
            ++i;
        }
    }
    return {CommandLine::Action::Play, {}, language};
}

// The languages come from the same module that the --lang check asks, so the help needs no edit
// when that list changes.
std::string usage() {
    return "Usage: cinco-pistas [OPTION]...\n"
           "Five deduction puzzles in one small window, in Portuguese or in English. Each\n"
           "puzzle is a picture and a question: answer with a button, or tick the boxes\n"
           "and press \"É isso!\" (\"That's it!\"). Any answer moves on; \"Sair\" (\"Quit\")\n"
           "leaves the game.\n"
           "\n"
           "  -h, --help        show this help and exit\n"
           "  -v, --version     show the version and exit\n"
           "      --lang LANG   play in LANG: " +
           text::languageList(" or ") +
           " (by default, the first language\n"
           "                    of LANGUAGE, LC_ALL, LC_MESSAGES or LANG that the game\n"
           "                    speaks, else Portuguese)\n"
           "\n"
           "Qt's standard options work too, for example:\n"
           "  -platform NAME    the window system plugin: xcb, wayland, offscreen, ...\n"
           "  -display NAME     the X display to open, such as :0\n"
           "  -reverse          lay the window out from right to left\n"
           "\n"
           "The game reads no files and keeps nothing between runs.\n"
           "More in its manual page: man 6 cinco-pistas\n";
}

std::string versionLine() {
    // CINCO_VERSION has to expand to a string literal, as it is joined to its neighbours at
    // compile time.
    return "cinco-pistas " CINCO_VERSION "\n";
}

} // namespace cinco
