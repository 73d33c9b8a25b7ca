// painters.h: one painter for each picture the generator writes, each in a file of its own.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QString>

namespace cinco::paint {

class Art;

QImage paintColourRows();                 // img_lv0: paint_colour_rows.cpp
QImage paintThreeFruitMixtures(Art& art); // img_lv1: paint_mixtures.cpp
QImage paintFourFruitMixtures(Art& art);  // img_lv2: paint_mixtures.cpp
QImage paintInsectTable();                // img_lv3: paint_insect_table.cpp
QImage paintPhotoPairs(Art& art);         // img_lv4: paint_photo_pairs.cpp, photo_*.cpp
QImage paintDetective(Art& art);          // img_final: paint_detective.cpp
// The application icon, `size` pixels square (paint_icon.cpp); maskable: on a
// background, the artwork within the part every launcher's mask keeps.
QImage paintIcon(Art& art, int size);
QImage paintMaskableIcon(Art& art, int size, QColor background);
// docs/pictures.png, from the six pictures by control name: paint_contact_sheet.cpp
QImage paintContactSheet(const QHash<QString, QImage>& pictures);

} // namespace cinco::paint
