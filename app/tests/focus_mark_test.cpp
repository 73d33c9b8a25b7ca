// focus_mark_test.cpp: the themed window's focus mark: round a box's caption after Tab, never after
// a click, never on a button. SPDX-License-Identifier: GPL-2.0-or-later
#include "Unit1.h"
#include "focus_ink.h"
#include "form.h"
#include "startup.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>

namespace form = cinco::form;
using cinco::testing::Ink;

class FocusMarkTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;

    template <typename W = QWidget> W* find(const char* name) const {
        auto* w = form_->findChild<W*>(QLatin1String(name));
        if (!w)
            qFatal("no control named %s", name);
        return w;
    }
    // Tab at least once, until `w` has the focus: a round of the chain at most.
    bool tabTo(QWidget* w) const {
        std::size_t i = 0;
        do
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        while (!w->hasFocus() && ++i <= form::tabChain().size());
        return w->hasFocus();
    }

private slots:
    void initTestCase();
    void ringsABoxsCaptionAfterTab_data();
    void ringsABoxsCaptionAfterTab();
    void aClickLeavesNoMark();
    void aFocusedButtonShowsItsFaceAlone();
};

namespace {

// The screen's pixels of a widget, at the window's density.
QImage shot(QWidget* w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// An image's pixels as 0xRRGGBB.
auto pixels(const QImage& image) {
    return [&image](int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; };
}

Ink inkOf(const QImage& image, std::uint32_t rgb, int rim) {
    return cinco::testing::inkOf(image.width(), image.height(), pixels(image), rgb, rim);
}

QRect qrect(form::Rect r) {
    return {r.left, r.top, r.width, r.height};
}

} // namespace

void FocusMarkTest::initTestCase() {
    auto& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
    form_ = cinco::startGame(app);
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    // The first two answers by mouse: the third puzzle's boxes and its button.
    QTest::mouseClick(find("Button3"), Qt::LeftButton);
    QTest::mouseClick(find("Button2"), Qt::LeftButton);
    QCOMPARE(form_->counters().lvl, 2);
}

void FocusMarkTest::ringsABoxsCaptionAfterTab_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("a short caption") << QStringLiteral("CheckBox3");
    QTest::newRow("a long caption") << QStringLiteral("CheckBox5");
}

// The pixels of the focus's ink are a dotted ring whose bounding box is the one the rule
// gives round the caption's text, measured here with the box's own font metrics.
void FocusMarkTest::ringsABoxsCaptionAfterTab() {
    QFETCH(QString, box);
    auto* b = find<QCheckBox>(box.toLatin1().constData());
    QVERIFY(tabTo(b));
    const int scale = qRound(b->devicePixelRatioF());

    QStyleOptionButton option;
    option.initFrom(b);
    const QRect indicator = b->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, b);
    const QFontMetrics metrics(b->font());
    const form::Rect text{indicator.right() + 1 + form::kCheckBoxGap,
                          (b->height() - metrics.height()) / 2,
                          metrics.horizontalAdvance(b->text()), metrics.height()};
    const form::Rect mark = form::focusMark(
        {text.left * scale, text.top * scale, text.width * scale, text.height * scale},
        {0, 0, b->width() * scale, b->height() * scale}, scale);

    const QImage image = shot(b);
    const int rim = form::kFrameWidth * scale;
    const Ink ink = inkOf(image, form::kCyanNight.*form::kFocusInk, rim);
    qInfo("%s \"%s\" at scale %d: the mark's ink in %d pixels round (%d, %d) %d x %d",
          qPrintable(box), qPrintable(b->text()), scale, ink.count, ink.box.left, ink.box.top,
          ink.box.width, ink.box.height);
    QCOMPARE(qrect(ink.box), qrect(mark));
    QCOMPARE(ink.offRim, 0);
    // Dotted: about every other pixel of the ring.
    const int ring = 2 * (mark.width + mark.height) * rim;
    QVERIFY2(ink.count > ring / 3 && ink.count < ring * 2 / 3,
             qPrintable(QString::number(ink.count)));
    // The caption's own pixels, inside the ring, lie in the text box it was made round.
    const form::Rect textBox{text.left * scale, text.top * scale, text.width * scale,
                             text.height * scale};
    const form::Rect caption =
        cinco::testing::inkInside(ink.box, rim, pixels(image), form::kCyanNight.face);
    QVERIFY2(caption.width > 0 && cinco::testing::contains(textBox, caption),
             qPrintable(QStringLiteral("the caption's pixels in (%1, %2) %3 x %4")
                            .arg(caption.left)
                            .arg(caption.top)
                            .arg(caption.width)
                            .arg(caption.height)));
}

// A click on a box ticks it and gives it the focus with no mark, whether it moves the
// focus from the box the keyboard marked or falls on that box itself; the marked box
// loses its mark too.
void FocusMarkTest::aClickLeavesNoMark() {
    const std::uint32_t ink = form::kCyanNight.*form::kFocusInk;
    auto* marked = find<QCheckBox>("CheckBox3");
    for (const char* name : {"CheckBox2", "CheckBox3"}) {
        QVERIFY(tabTo(marked));
        QVERIFY(inkOf(shot(marked), ink, 1).count > 0);
        auto* b = find<QCheckBox>(name);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() - 3, b->height() / 2));
        QVERIFY2(b->hasFocus() && b->isChecked(), name);
        for (QCheckBox* w : {b, marked})
            QVERIFY2(inkOf(shot(w), ink, 1).count == 0,
                     qPrintable(QStringLiteral("after a click on %1, %2 has %3 pixels of the mark")
                                    .arg(QLatin1String(name), w->objectName())
                                    .arg(inkOf(shot(w), ink, 1).count)));
        b->setChecked(false);
    }
}

// A button the keyboard focused is in its focused face, and inside its frame holds
// nothing but that face and its caption: every pixel a blend of the two.
void FocusMarkTest::aFocusedButtonShowsItsFaceAlone() {
    auto* b = find<QPushButton>("btnOk");
    QVERIFY(tabTo(b));
    const form::Colours& c = form::kCyanNight;
    const std::uint32_t face = c.*form::buttonLook(form::ButtonState::Focused).face,
                        text = c.*form::buttonLook(form::ButtonState::Focused).text;
    const QImage image = shot(b);
    const int scale = qRound(b->devicePixelRatioF());
    QCOMPARE(image.pixel(4 * scale, image.height() / 2) & 0xFFFFFF, face);
    const int in = (form::kFrameWidth + form::kButtonCornerRadius) * scale;
    double worst = 0;
    for (int y = form::kFrameWidth * scale; y < image.height() - form::kFrameWidth * scale; ++y)
        for (int x = in; x < image.width() - in; ++x)
            worst = std::max(worst, cinco::testing::offBlend(pixels(image)(x, y), face, text));
    qInfo("btnOk focused by Tab at scale %d: its pixels at most %.1f of 255 off its face and "
          "caption",
          scale, worst);
    // Measured 0.8 at density 1 and 0.6 at 2: the caption's anti-aliasing, rounded.
    QVERIFY2(worst < 3, qPrintable(QStringLiteral("btnOk has a pixel %1 of 255 off its face and "
                                                  "caption")
                                       .arg(worst, 0, 'f', 1)));
}

QTEST_MAIN(FocusMarkTest)
#include "focus_mark_test.moc"
