// painters.h: one painter for each picture the generator writes, each in a file of its own.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QString>

namespace cinco::paint {

class Art;

// Each picture painter paints `size` pixels: the picture's own size for the
// original, its size on screen at some density for a rendition.
QImage paintColourRows(QSize size);                   // img_lv0: paint_colour_rows.cpp
QImage paintThreeFruitMixtures(QSize size, Art& art); // img_lv1: paint_mixtures.cpp
QImage paintFourFruitMixtures(QSize size, Art& art);  // img_lv2: paint_mixtures.cpp
QImage paintInsectTable(QSize size);                  // img_lv3: paint_insect_table.cpp
QImage paintPhotoPairs(QSize size, Art& art);         // img_lv4: paint_photo_pairs.cpp, photo_*.cpp
QImage paintDetective(QSize size, Art& art);          // img_final: paint_detective.cpp
// The application icon, `size` pixels square (paint_icon.cpp); maskable: on a
// background, the artwork within the part every launcher's mask keeps.
QImage paintIcon(Art& art, int size);
QImage paintMaskableIcon(Art& art, int size, QColor background);
// docs/pictures.png (density 1) and its sibling at density 2, from the renditions
// of the six pictures at that density, by control name: paint_contact_sheet.cpp
QImage paintContactSheet(const QHash<QString, QImage>& renditions, int density);

} // namespace cinco::paint
