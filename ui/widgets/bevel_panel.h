// bevel_panel.h: a panel framed by a raised outer and a lowered inner bevel.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QWidget>

namespace cinco {

class BevelPanel : public QWidget {
    Q_OBJECT
public:
    explicit BevelPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace cinco
