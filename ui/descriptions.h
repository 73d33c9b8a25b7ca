// descriptions.h: what each puzzle picture shows, in words, for players who cannot see it.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace cinco {

// A short name for a picture control ("Imagem do nível 1"), empty for other names.
QString pictureName(QStringView control);

// Every case of the puzzle a picture carries, row by row, in Portuguese, so the
// puzzle can be solved with a screen reader. Empty for a name without a picture.
QString pictureDescription(QStringView control);

} // namespace cinco
