// area_check_box.h: a check box that takes a click anywhere on its area.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QCheckBox>

namespace cinco {

// Qt's check box only reacts to its indicator and text; players expect the whole
// box, blank space included, to tick it.
class AreaCheckBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace cinco
