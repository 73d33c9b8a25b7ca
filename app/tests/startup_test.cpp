// startup_test.cpp: the game starts themed, or in the toolkit's look when its theme is missing.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Unit1.h"
#include "startup.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

class StartupTest : public QObject {
    Q_OBJECT

    static QColor pixel(QWidget* w, QPoint at) { return w->grab().toImage().pixelColor(at); }
    static QColor faceOf(QWidget* button) { return pixel(button, {4, button->height() / 2}); }
    static QAbstractButton* button(TForm1& form, const char* name) {
        return form.findChild<QAbstractButton*>(QLatin1String(name));
    }

private slots:
    // Runs first: the theme is applied once per process and stays.
    void missingThemeIsReportedAndTheGameGoesOn();
    void themeColours();
    void themeShapes();
    void identity();
};

namespace {

// Shows a check box and gives where its style draws its indicator.
QRect shownIndicator(QCheckBox* box) {
    box->show();
    QStyleOptionButton option;
    option.initFrom(box);
    return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
}

} // namespace

void StartupTest::missingThemeIsReportedAndTheGameGoesOn() {
    auto& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
    QString text;
    QList<QMessageBox::StandardButton> buttons;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        text = box->text();
        for (QAbstractButton* b : box->buttons())
            buttons << box->standardButton(b);
        box->button(QMessageBox::Close)->click();
    });
    const auto form = cinco::startGame(app, QStringLiteral("Missing Night"));
    QCOMPARE(text, QStringLiteral("Style 'Missing Night' not found"));
    QCOMPARE(buttons, QList{QMessageBox::Close});
    QVERIFY(app.styleSheet().isEmpty());

    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTest::mouseClick(button(*form, "Button3"), Qt::LeftButton);
    QCOMPARE(form->counters().score, 20);
    QCOMPARE(form->counters().lvl, 1);
}

void StartupTest::themeColours() {
    auto& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
    const auto form = cinco::startGame(app);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));

    QCOMPARE(pixel(form.get(), {8, 300}), QColor(0xE3E5EA)); // window
    QCOMPARE(pixel(form->findChild<QWidget*>("Panel1"), {10, 420}), QColor(0xE3E5EA));
    // The exit button starts with the focus; the others are in their normal face.
    QCOMPARE(faceOf(button(*form, "btn_sair")), QColor(0x2B3454));
    QCOMPARE(faceOf(button(*form, "Button1")), QColor(0xB4B6C2));

    QAbstractButton* b = button(*form, "Button2");
    QTest::mouseMove(b, b->rect().center());
    QTRY_COMPARE(faceOf(b), QColor(0x414E81));
    QTest::mousePress(b, Qt::LeftButton, {}, b->rect().center());
    QCOMPARE(faceOf(b), QColor(0x232A4B));
    b->setEnabled(false);
    QCOMPARE(faceOf(b), QColor(0x9A9EAB));
    b->setEnabled(true);
    QTest::mouseRelease(b, Qt::LeftButton, {}, b->rect().center());

    // Check boxes are framed in the control-frame colour, ticked or not.
    auto* box = form->findChild<QCheckBox*>("CheckBox4");
    const QRect indicator = shownIndicator(box);
    for (bool ticked : {false, true}) {
        box->setChecked(ticked);
        QCOMPARE(pixel(box, {indicator.left(), indicator.center().y()}), QColor(0x9AA0B9));
        QCOMPARE(pixel(box, {indicator.center().x(), indicator.top()}), QColor(0x9AA0B9));
    }
}

// The theme draws the buttons and the check boxes' captions itself: each button
// framed and rounded, its caption in its state's colour, and a box's caption the
// theme's gap after its indicator.
void StartupTest::themeShapes() {
    auto& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
    const auto form = cinco::startGame(app);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    const QColor frame(0x9AA0B9), window(0xE3E5EA);

    // The caption's colour is among its pixels, the stems of its letters.
    const auto inks = [](QWidget* w) {
        QSet<QRgb> seen;
        const QImage shot = w->grab().toImage();
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                seen.insert(shot.pixel(x, y) & 0xFFFFFF);
        return seen;
    };
    struct Case {
        const char* button;
        bool focused;
        QRgb text;
    };
    for (const Case c : {Case{"Button1", false, 0x000000}, Case{"btn_sair", true, 0xFFFFFF}}) {
        QAbstractButton* b = button(*form, c.button);
        QCOMPARE(b->hasFocus(), c.focused);
        const QImage shot = b->grab().toImage();
        const int w = shot.width(), h = shot.height();
        for (QPoint edge :
             {QPoint(w / 2, 0), QPoint(w / 2, h - 1), QPoint(0, h / 2), QPoint(w - 1, h / 2)})
            QCOMPARE(shot.pixelColor(edge), frame);
        // Rounded: the very corners show what is behind the button.
        for (QPoint corner :
             {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
            QVERIFY2(shot.pixelColor(corner) != frame, qPrintable(QString::number(corner.x())));
        QVERIFY2(inks(b).contains(c.text), c.button);
    }

    // Nothing is drawn in the gap between a box's indicator and its caption, and
    // the caption's first letter starts right after it.
    auto* box = form->findChild<QCheckBox*>("CheckBox1");
    const QRect indicator = shownIndicator(box);
    const QImage shot = box->grab().toImage();
    const auto inked = [&shot, window](int x) {
        for (int y = 0; y < shot.height(); ++y)
            if (shot.pixelColor(x, y) != window)
                return true;
        return false;
    };
    const int gap = 4;
    for (int x = indicator.right() + 1; x <= indicator.right() + gap; ++x)
        QVERIFY2(!inked(x), qPrintable(QString::number(x)));
    QVERIFY(inked(indicator.right() + gap + 1) || inked(indicator.right() + gap + 2));
}

void StartupTest::identity() {
    // No display name, which the toolkit would add to every window title.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.0.0"));
    QCOMPARE(QGuiApplication::desktopFileName(),
             QStringLiteral("io.github.cincopistas.CincoPistas"));
    QVERIFY(!QGuiApplication::windowIcon().isNull());
    QCOMPARE(QGuiApplication::windowIcon().availableSizes().value(0), QSize(64, 64));
    // Carried decoded, it is still the icon file's picture, transparency and all. A
    // pixmap holds its pixels premultiplied, and the way back to straight alpha rounds
    // differently on different processors, so both sides are compared premultiplied.
    const QImage file = QImage(QStringLiteral(CINCO_ICON_FILE))
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(QGuiApplication::windowIcon()
                 .pixmap(QSize(64, 64), 1.0)
                 .toImage()
                 .convertToFormat(QImage::Format_ARGB32_Premultiplied),
             file);
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
