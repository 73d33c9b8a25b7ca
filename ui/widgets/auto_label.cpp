// auto_label.cpp: a plain-text label that sizes itself to its caption.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "auto_label.h"

#include "line_break.h"

#include <QEvent>

namespace cinco {

AutoLabel::AutoLabel(Sizing sizing, QWidget* parent) : QLabel(parent), sizing_(sizing) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(sizing == Sizing::WrapToWidth);
}

void AutoLabel::setCaption(const QString& caption) {
    caption_ = caption;
    // QLabel only breaks at line feeds.
    setText(QString::fromStdString(withLineBreaks(caption.toStdString(), "\n")));
    fit();
}

void AutoLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fit();
}

void AutoLabel::fit() {
    if (sizing_ == Sizing::WrapToWidth)
        resize(width(), heightForWidth(width()));
    else
        resize(sizeHint());
}

} // namespace cinco
