// auto_label.h: a plain-text label that sizes itself to its caption.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QLabel>

namespace cinco {

// Keeps the caption exactly as it was set (a carriage return is a line break)
// and resizes itself whenever the caption or the font changes:
// - FitText: width and height follow the text;
// - WrapToWidth: the width stays, words wrap, the height follows the text.
class AutoLabel : public QLabel {
    Q_OBJECT
public:
    enum class Sizing { FitText, WrapToWidth };

    explicit AutoLabel(Sizing sizing, QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void fit();

    Sizing sizing_;
    QString caption_;
};

} // namespace cinco
