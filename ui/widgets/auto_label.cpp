// auto_label.cpp: a plain-text label that sizes itself to its caption.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "auto_label.h"

#include <QEvent>

namespace cinco {

AutoLabel::AutoLabel(Sizing sizing, QWidget* parent) : QLabel(parent), sizing_(sizing) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(sizing == Sizing::WrapToWidth);
}

void AutoLabel::setCaption(const QString& caption) {
    caption_ = caption;
    // A lone carriage return starts a new line; QLabel only breaks at line feeds.
    QString shown = caption;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setText(shown);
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
