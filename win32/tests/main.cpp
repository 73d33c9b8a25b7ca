// main.cpp: runs the Windows tests whose names contain the first argument.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "check.h"

int main(int argc, char** argv) {
    return wintest::runAll(argc > 1 ? argv[1] : "");
}
