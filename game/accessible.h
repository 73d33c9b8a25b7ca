// accessible.h: what assistive technologies are told: names, and what is said after an answer.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "form.h"
#include "texts.h"

#include <array>
#include <string>
#include <string_view>

namespace cinco::accessible {

// The game's name: the window's accessible name, as every edition gives it.
inline constexpr std::string_view kGameName = "Cinco Pistas";

// The accessible names of the window and its containers, which show no text of
// their own to be read by; the pictures are named by their own texts.
struct Name {
    std::string_view control;
    std::string_view name;
};
inline constexpr std::array<Name, 2> kNames{{
    {form::kName, kGameName},
    {"Panel1", text::N_("Quebra-cabeça")},
}};
// The accessible name of that control in the language in use; empty for one
// named by its caption.
std::string_view name(std::string_view control);

// A label that names another control to assistive tools, as a caption names the
// field beside it: "Score" names the score's digits.
struct LabelFor {
    std::string_view label;
    std::string_view control;
};
inline constexpr std::array<LabelFor, 1> kLabelsFor{{{"Label2", "lbl_score"}}};

// The controls whose every new caption tools read out as it is shown: the question.
inline constexpr std::array<std::string_view, 1> kLiveRegions{"lbl_problem"};

// What is said after each answer, once the screen it leads to is drawn: the
// score's caption as a sentence, each line of a verdict below it a sentence of
// its own ("Pontuação: 191. Congratulations!"), in the language in use. Said after every answer, a
// wrong one included, whose score is the same as before.
std::string scoreAnnouncement(std::string_view scoreCaption);

} // namespace cinco::accessible
