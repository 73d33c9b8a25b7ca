// paint_insect_table.cpp: img_lv3, the table of insect species and destroyed plots.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cases.h"
#include "layout.h"
#include "paint.h"
#include "painters.h"
#include "texts.h"

#include <QFontMetricsF>
#include <QPainter>

namespace cinco::paint {

namespace C = cinco::cases;
namespace L = cinco::layout;
using cinco::text::tr;

namespace {

QString inLanguage(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

QImage paintInsectTable(QSize size) {
    const Picture& pic = picture("img_lv3");
    QImage image = blankPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    inPictureUnits(p, pic, size);

    // Faint cell borders along the bottom edge, where the sheet was cut.
    const QColor faint(0xDD, 0xDD, 0xDD);
    const int bottom = pic.image.height - 1;
    p.setPen(QPen(faint, 1));
    p.drawLine(0, bottom, pic.image.width - 1, bottom);
    for (int x : {92, 189, 286, 382, 478})
        p.drawLine(x, bottom - 6, x, bottom);

    const QFont f = font(kSans, L::kTableFontPixels);
    const QFontMetricsF metrics(f);
    p.setFont(f);
    p.setPen(Qt::black);
    auto baseline = [&](int row) {
        return L::tableRowTop(row) + (L::kTableRowPitch + metrics.ascent() - metrics.descent()) / 2;
    };
    auto text = [&](double x, int row, const QString& s) {
        // A translation too wide for the sheet is refused, not cut off.
        if (x < 0 || x + metrics.horizontalAdvance(s) > pic.image.width)
            fail(QStringLiteral("\"%1\" does not fit in img_lv3 at x = %2").arg(s).arg(x));
        p.drawText(QPointF(x, baseline(row)), s);
    };

    // The words of the table in the language in use; "Inseto" spans the three
    // insect columns.
    // TRANSLATORS: the headings and answers painted in the insect table's picture
    // (assets/pictures/tools/generate paints it in each language); the last
    // column is about 90 pixels wide in an 18 px sans-serif face.
    const QString inseto = inLanguage(tr("Inseto"));
    const QString destroyed = inLanguage(tr("Destruido"));
    const QString yes = inLanguage(tr("SIM"));
    const QString no = inLanguage(tr("NAO"));
    const double spanLeft = L::kTableColumnLeft[0];
    const double spanRight =
        L::kTableColumnLeft[2] + metrics.horizontalAdvance(QStringLiteral("M"));
    text((spanLeft + spanRight - metrics.horizontalAdvance(inseto)) / 2, 0, inseto);
    text(L::kTableColumnLeft[3], 0, destroyed);

    for (int i = 0; i < int(C::kPlots.size()); ++i) {
        const C::Plot& plot = C::kPlots[i];
        for (int column = 0; column < 3; ++column)
            text(L::kTableColumnLeft[column], i + 1, QString(QChar(plot.insects[column])));
        text(L::kTableColumnLeft[3], i + 1, plot.destroyed ? yes : no);
    }
    for (const C::StrayLetter& stray : C::kStrayLetters)
        text(stray.x, int(stray.plot) + 1, QString(QChar(stray.letter)));
    return image;
}

} // namespace cinco::paint
