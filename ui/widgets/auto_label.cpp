// auto_label.cpp: a plain-text label that sizes itself to its caption.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "auto_label.h"

#include "line_break.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QtEndian>

#include <cmath>

namespace cinco {

// Sizes a label to its text and, in the wrapping mode, places and paints the lines itself. A new
// caption or a font change leads to fit(), which sets the widget's size. For a wrapping label,
// fit() and paintEvent() both go through layOut(), so the height reserved and the lines drawn
// agree.
AutoLabel::AutoLabel(Sizing sizing, QWidget* parent) : QLabel(parent), sizing_(sizing) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(sizing == Sizing::WrapToWidth);
}

void AutoLabel::setCaption(const QString& caption) {
    caption_ = caption;
    // QLabel only breaks at line feeds.
    setText(QString::fromStdString(withLineBreaks(caption.toStdString(), "\n")));
    // Must follow setText(), since both ways of measuring read the label's text, not caption_.
    fit();
}

int AutoLabel::lineStep() const {
    const QRawFont face = QRawFont::fromFont(font());
    const QByteArray header = face.fontTable("hhea");
    double gap = 0; // lineGap, a signed 16-bit number of font units at byte 8
    // The field takes bytes 8 and 9, so a shorter or absent table leaves the gap at 0.
    if (header.size() >= 10 && face.unitsPerEm() > 0)
        gap = qFromBigEndian<qint16>(header.constData() + 8) * face.pixelSize() / face.unitsPerEm();
    return int(std::ceil(QFontMetricsF(font()).height())) + int(std::lround(gap));
}

int AutoLabel::layOut(QTextLayout& layout) const {
    QString shown = text();
    // QTextLayout doesn't break at a line feed, only at the Unicode separator.
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout.setText(shown);
    layout.setFont(font());
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const int step = lineStep();
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(contentsRect().width());
        // With a step of 19 and a face height of 18, three lines start at 0, 19 and 38, and the
        // height returned is 56.
        line.setPosition(QPointF(0, lines++ * step));
    }
    layout.endLayout();
    // The last line takes the face's height alone, without a gap below it.
    return lines == 0 ? 0 : (lines - 1) * step + int(std::ceil(QFontMetricsF(font()).height()));
}

void AutoLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fit();
}

void AutoLabel::paintEvent(QPaintEvent* event) {
    if (sizing_ != Sizing::WrapToWidth) {
        QLabel::paintEvent(event);
        return;
    }
    QTextLayout layout(QString(), font(), this);
    layOut(layout);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, contentsRect().topLeft());
}

void AutoLabel::fit() {
    if (sizing_ == Sizing::WrapToWidth) {
        QTextLayout layout(QString(), font(), this);
        const QMargins margins = contentsMargins();
        // layOut() measures inside the margins, so they are added back here.
        resize(width(), layOut(layout) + margins.top() + margins.bottom());
    } else {
        resize(sizeHint());
    }
}

} // namespace cinco
