// Tests of how the pictures are sized inside their controls.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "fitting.h"
#include "pictures.h"
#include "renditions.h"

#include <QTest>

using cinco::PicSize;

// Lets addColumn() and QFETCH carry a PicSize in the test tables. The macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(PicSize)

namespace QTest {
// QCOMPARE calls this to print both sizes when they differ. Qt Test frees the string with
// delete[], so it must come from qstrdup() and not point into the temporary QByteArray.
template <> char* toString(const PicSize& size) {
    return qstrdup(QByteArray::number(size.width) + " x " + QByteArray::number(size.height));
}
} // namespace QTest

class FittingTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with fitProportional() by the _data suffix and runs the test once per
    // row.
    void fitProportional_data() {
        QTest::addColumn<PicSize>("image");
        QTest::addColumn<PicSize>("control");
        QTest::addColumn<PicSize>("shown");

        // Integer aspect (576 / 264 = 2) would give 491 x 245 here.
        QTest::newRow("table picture")
            << PicSize{576, 264} << PicSize{491, 377} << PicSize{491, 225};
        // A picture that fits both ways is never enlarged to fill its control.
        QTest::newRow("smaller: own size")
            << PicSize{300, 200} << PicSize{491, 377} << PicSize{300, 200};
        // The limit itself: equal sides count as fitting.
        QTest::newRow("same as control")
            << PicSize{491, 377} << PicSize{491, 377} << PicSize{491, 377};
        // 100 / 1.5 = 66.7 and 100 * (2 / 3) = 66.7: truncated, not rounded.
        QTest::newRow("wide, a > 1") << PicSize{300, 200} << PicSize{100, 100} << PicSize{100, 66};
        QTest::newRow("tall, a < 1") << PicSize{200, 300} << PicSize{100, 100} << PicSize{66, 100};
        // Width-first fit overflows the height, so height decides: 100 * 5/3 = 166.7.
        QTest::newRow("a > 1, height bound")
            << PicSize{500, 300} << PicSize{200, 100} << PicSize{166, 100};
        // Filling the height would need 200 * 3/5 = 120 across, over the 100 there is, so width
        // decides: 100 / 0.6 = 166.7, cut to 166.
        QTest::newRow("a < 1, width bound")
            << PicSize{300, 500} << PicSize{100, 200} << PicSize{100, 166};
        QTest::newRow("square, a = 1")
            << PicSize{500, 500} << PicSize{491, 377} << PicSize{377, 377};
        // Too tall only: the result may be wider than the image was.
        QTest::newRow("only too tall")
            << PicSize{400, 380} << PicSize{491, 377} << PicSize{396, 377};
        // The mirror of the row above: 400 fits in 491 but 380 does not fit in 377, so the height
        // becomes 377 / 0.95 = 396.8, cut to 396.
        QTest::newRow("only too wide")
            << PicSize{380, 400} << PicSize{377, 491} << PicSize{377, 396};
        // One side of zero makes both zero, so an empty picture keeps no height of 264.
        QTest::newRow("empty image") << PicSize{0, 264} << PicSize{491, 377} << PicSize{0, 0};
    }

    void fitProportional() {
        QFETCH(PicSize, image);
        QFETCH(PicSize, control);
        QFETCH(PicSize, shown);
        QCOMPARE(cinco::fitProportional(image, control), shown);
    }

    void shownSizeOfEachPicture() {
        for (const cinco::Picture& picture : cinco::kPictures) {
            const QString name = QString::fromLatin1(picture.controlName);
            // img_lv3 is the one Proportional entry of kPictures; the others fill their 401 x 377
            // control. A new entry with another control size needs its own expected size here.
            const PicSize expected = name == u"img_lv3" ? PicSize{491, 225} : PicSize{401, 377};
            QCOMPARE(cinco::shownSize(picture), expected);
        }
        const cinco::Picture* table = cinco::findPicture(u"img_lv3");
        QVERIFY(table);
        // The control keeps its full height although the picture fills just 225 of its 377 pixels.
        QCOMPARE(table->control, (PicSize{491, 377}));
    }

    void lookupByControlName() {
        QCOMPARE(cinco::picturePath(u"img_final"), QStringLiteral(":/pictures/img_final.png"));
        const cinco::Picture* found = cinco::findPicture(u"img_lv2");
        QVERIFY(found);
        QCOMPARE(found->image, (PicSize{863, 688}));
        // The beginning of five real names, which must not match any of them.
        QCOMPARE(cinco::findPicture(u"img_lv"), nullptr);
        QCOMPARE(cinco::findPicture(u"Panel1"), nullptr);
        // Every front end names a rendition alike.
        QCOMPARE(cinco::renditionPath(u"img_lv3", 2), QStringLiteral(":/pictures/img_lv3@2x.png"));
        QCOMPARE(QString::fromStdString(cinco::renditionFileName("img_lv3", 2)),
                 QStringLiteral("img_lv3@2x.png"));
    }

    void renditionForEachDensity_data() {
        QTest::addColumn<double>("dpr");
        QTest::addColumn<int>("density");
        QTest::newRow("0.75: scaled down from 1x") << 0.75 << 1;
        QTest::newRow("1: as it is") << 1.0 << 1;
        QTest::newRow("1.25: scaled down from 2x") << 1.25 << 2;
        QTest::newRow("1.5: scaled down from 2x") << 1.5 << 2;
        QTest::newRow("2: as it is") << 2.0 << 2;
        QTest::newRow("3: enlarged from 2x, the densest") << 3.0 << 2;
    }

    // The ratios between 1 and 2 pin the rule that a denser rendition is scaled down rather than a
    // coarser one scaled up.
    void renditionForEachDensity() {
        QFETCH(double, dpr);
        QFETCH(int, density);
        QCOMPARE(cinco::renditionDensity(dpr), density);
    }
};

// These tests need no window system, as they work on sizes and strings alone. The .moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(FittingTest)
#include "tst_fitting.moc"
