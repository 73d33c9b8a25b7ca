// accessible.cpp: the names of the containers, and the sentence said after an answer.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "accessible.h"

namespace cinco::accessible {

std::string_view name(std::string_view control) {
    for (const Name& n : kNames)
        if (n.control == control)
            return text::tr(n.name);
    return {};
}

std::string scoreAnnouncement(std::string_view scoreCaption) {
    std::string sentences;
    for (char c : scoreCaption)
        sentences += c == '\r' ? std::string(". ") : std::string(1, c);
    // TRANSLATORS: %s is the score, then the verdict's lines as sentences.
    return text::format(text::tr("Pontuação: %s"), {sentences});
}

} // namespace cinco::accessible
