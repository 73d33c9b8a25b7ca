// accessible.cpp: the sentence said after an answer.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "accessible.h"

namespace cinco::accessible {

std::string scoreAnnouncement(std::string_view scoreCaption) {
    std::string text = "Pontuação: ";
    for (char c : scoreCaption)
        text += c == '\r' ? std::string(". ") : std::string(1, c);
    return text;
}

} // namespace cinco::accessible
