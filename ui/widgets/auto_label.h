// auto_label.h: a plain-text label that sizes itself to its caption.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QLabel>

class QTextLayout;

namespace cinco {

// Keeps the caption exactly as it was set (a carriage return is a line break)
// and resizes itself whenever the caption or the font changes:
// - FitText: width and height follow the text;
// - WrapToWidth: the width stays, words wrap, the height follows the text.
// A wrapping label lays its lines out itself, one every lineStep() pixels, so
// that they stand where they do whatever the Qt release (see lineStep()).
class AutoLabel : public QLabel {
    Q_OBJECT
public:
    enum class Sizing { FitText, WrapToWidth };

    explicit AutoLabel(Sizing sizing, QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }

    // The distance between a wrapping label's lines: the face's height rounded
    // up, and the line gap its horizontal header asks for. Qt 6.4 spaces a
    // label's lines so; Qt 6.8 reads no line gap from these faces and would set
    // the question's lines a pixel closer each (Debian 12 against 13).
    int lineStep() const;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fit();
    // Lays the caption out at the label's width, each line in its place, and
    // returns the height of its lines.
    int layOut(QTextLayout& layout) const;

    Sizing sizing_;
    QString caption_;
};

} // namespace cinco
