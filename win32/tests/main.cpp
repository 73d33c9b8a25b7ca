// main.cpp: runs the Windows tests whose names contain the first argument, in the language
// CINCO_WIN32_LANGUAGE names (the game's own when unset).
// SPDX-License-Identifier: GPL-2.0-or-later
#include "check.h"
#include "texts.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const char* language = std::getenv("CINCO_WIN32_LANGUAGE");
    if (language && *language && !cinco::text::use(language)) {
        std::printf("error: the game does not speak %s\n0 passed, 1 failed\n", language);
        return 1;
    }
    std::printf("In the language %s\n", std::string(cinco::text::language()).c_str());
    return wintest::runAll(argc > 1 ? argv[1] : "");
}
