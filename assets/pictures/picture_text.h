// picture_text.h: what each puzzle picture shows, in words, for players who cannot see it.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace cinco::picture_text {

// A short name for a picture control ("Imagem do nível 1"), empty for other names.
// UTF-8, in the language in use (texts.h), as the description is.
std::string name(std::string_view control);

// Every case of the puzzle a picture carries, row by row, so the puzzle can be
// solved with a screen reader. Empty for a name without a picture. UTF-8.
std::string description(std::string_view control);

} // namespace cinco::picture_text
