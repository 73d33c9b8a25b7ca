// picture_loading_test.cpp: the pictures load on the user-interface thread, in time for every
// level, whole and sharp at the screen's density. SPDX-License-Identifier: GPL-2.0-or-later
#include "Unit1.h"
#include "game.h"
#include "pictures.h"
#include "renditions.h"
#include "widgets/picture_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QImageReader>
#include <QProcess>
#include <QTest>

#include <algorithm>

namespace {

using cinco::PictureBox;

// Sanitizer builds are slow: wait generously; nothing here is timed.
constexpr int kWaitMs = 60'000;

// What a control must show: the rendition for the screen's density, as it is
// when it has the size of the picture's place in device pixels, else scaled
// straight to that size.
QImage expected(const QString& file, QSize device) {
    QImage image = QImage(file).convertToFormat(QImage::Format_RGB32);
    if (image.size() != device)
        image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(1);
    return image;
}

QString renditionFor(const QString& name, qreal dpr) {
    return cinco::renditionPath(name, cinco::renditionDensity(dpr));
}

// What a control draws, in device pixels: painting it as a frame would.
QImage drawn(PictureBox* box) {
    QImage image = box->grab(box->pictureRect()).toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

QSize deviceSize(QSize size, qreal dpr) {
    return (QSizeF(size) * dpr).toSize();
}

void verifyShowsItsPicture(PictureBox* box) {
    const cinco::Picture* picture = cinco::findPicture(box->objectName());
    QVERIFY(picture);
    const cinco::PicSize shown = cinco::shownSize(*picture);
    QCOMPARE(box->pictureRect(), QRect(0, 0, shown.width, shown.height));
    const qreal dpr = box->devicePixelRatioF();
    const QSize device = deviceSize({shown.width, shown.height}, dpr);
    const QString file = renditionFor(box->objectName(), dpr);
    const QImage image = drawn(box);
    QCOMPARE(box->renditionFile(), file);
    // At the densities the renditions are painted for, nothing is scaled.
    const bool painted = dpr == 1.0 || dpr == 2.0;
    QCOMPARE(box->isDrawnUnscaled(), painted);
    if (painted)
        QCOMPARE(QImageReader(file).size(), device);
    QVERIFY2(image == expected(file, device),
             qPrintable(box->objectName() + QStringLiteral(" is not drawn from ") + file));
}

template <typename W = QWidget> W* find(TForm1& form, const char* name) {
    auto* w = form.findChild<W*>(QLatin1String(name));
    if (!w)
        qFatal("no control named %s", name);
    return w;
}

qsizetype readyCount(const TForm1& form) {
    const auto boxes = form.findChildren<PictureBox*>();
    return std::count_if(boxes.begin(), boxes.end(),
                         [](const PictureBox* box) { return box->isImageReady(); });
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Shows the window and turns the event loop until its first frame is painted,
// and not once more.
bool showFirstFrame(TForm1& form) {
    PaintCounter firstPicture(form.img_lv0);
    form.show();
    QDeadlineTimer deadline(kWaitMs);
    while (firstPicture.count == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents();
    return firstPicture.count > 0;
}

// Set in the runs of the whole test at another density.
const char kChildFactor[] = "CINCO_TEST_SCALE_FACTOR";

} // namespace

class PictureLoadingTest : public QObject {
    Q_OBJECT

private slots:
    void onlyTheFirstPictureIsDecodedBeforeTheFirstFrame();
    void eachPictureIsReadyAheadOfItsLevelAndLetGoAfter();
    void aPlayerFasterThanTheLoadingSeesEveryPicture_data();
    void aPlayerFasterThanTheLoadingSeesEveryPicture();
    void windowGoneWhileItsPicturesWait();
    void newSizeIsScaledFromTheRendition();
    void theFirstPictureIsDrawnPixelForPixel_data();
    void theFirstPictureIsDrawnPixelForPixel();
    void everythingAgainAtOtherDensities_data();
    void everythingAgainAtOtherDensities();
};

void PictureLoadingTest::onlyTheFirstPictureIsDecodedBeforeTheFirstFrame() {
    TForm1 form;
    QCOMPARE(form.findChildren<PictureBox*>().size(), qsizetype(cinco::kPictures.size()));
    QVERIFY(form.img_lv0->isImageReady());
    QCOMPARE(readyCount(form), 1);
    // And even that one needs no decoder: it comes decoded with the program.
    QVERIFY(form.img_lv0->isDrawnFromRuns());
    verifyShowsItsPicture(form.img_lv0);
}

void PictureLoadingTest::eachPictureIsReadyAheadOfItsLevelAndLetGoAfter() {
    TForm1 form;
    QVERIFY(showFirstFrame(form));
    verifyShowsItsPicture(form.img_lv0);
    // Each level's picture is decoded in idle time while the level before it is
    // on screen, so an answer never waits for one; a picture the game has hidden
    // is let go, so the window never holds more than two.
    PictureBox* shown = form.img_lv0;
    for (const char* answer : {"Button1", "Button1", "btnOk", "btnOk", "btnOk"}) {
        auto* next =
            find<PictureBox>(form, cinco::pictureAfter(qPrintable(shown->objectName())).data());
        QTRY_VERIFY_WITH_TIMEOUT(next->isImageReady(), kWaitMs);
        QCOMPARE(readyCount(form), 2);
        find<QAbstractButton>(form, answer)->click();
        QVERIFY(next->isVisible());
        QVERIFY(next->isImageReady());
        QVERIFY(!shown->isImageReady());
        shown = next;
        verifyShowsItsPicture(shown);
    }
    // Nothing follows the game-over picture.
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents();
    QCOMPARE(readyCount(form), 1);
}

void PictureLoadingTest::aPlayerFasterThanTheLoadingSeesEveryPicture_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("picture");
    QTest::newRow("first frame") << QStringList{} << QStringLiteral("img_lv0");
    QTest::newRow("level 1") << QStringList{"Button3"} << QStringLiteral("img_lv1");
    QTest::newRow("level 3") << QStringList{"Button1", "Button1", "btnOk"}
                             << QStringLiteral("img_lv3");
    QTest::newRow("game over") << QStringList{"Button1", "Button1", "btnOk", "btnOk", "btnOk"}
                               << QStringLiteral("img_final");
}

void PictureLoadingTest::aPlayerFasterThanTheLoadingSeesEveryPicture() {
    QFETCH(QStringList, clicks);
    QFETCH(QString, picture);

    // The answers come before the event loop has had a turn: no picture but
    // the first one has been decoded yet.
    TForm1 form;
    form.show();
    for (const QString& name : clicks)
        find<QAbstractButton>(form, qPrintable(name))->click();

    auto* box = find<PictureBox>(form, qPrintable(picture));
    QVERIFY(box->isVisible());
    QCOMPARE(box->isImageReady(), clicks.isEmpty());
    verifyShowsItsPicture(box);
    QVERIFY(box->isImageReady());

    // The loading in idle time comes to the next level's picture later, and
    // changes nothing for this one.
    if (const auto next = cinco::pictureAfter(qPrintable(picture)); !next.empty())
        QTRY_VERIFY_WITH_TIMEOUT(find<PictureBox>(form, next.data())->isImageReady(), kWaitMs);
    QVERIFY(readyCount(form) <= 2);
    verifyShowsItsPicture(box);
}

void PictureLoadingTest::windowGoneWhileItsPicturesWait() {
    // Under the sanitizers this catches a turn of the loading that reaches a
    // control after its window has gone.
    {
        TForm1 form;
        QVERIFY(showFirstFrame(form));
        QVERIFY(readyCount(form) < qsizetype(cinco::kPictures.size()));
    }
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void PictureLoadingTest::newSizeIsScaledFromTheRendition() {
    PictureBox box(cinco::Fit::Stretch);
    box.setObjectName(QStringLiteral("img_lv2"));
    box.resize(120, 90);
    box.setPicture(*cinco::findPicture(u"img_lv2"), PictureBox::Loading::Later);
    QVERIFY(!box.isImageReady()); // nothing paints it, nothing starts its loading
    const qreal dpr = box.devicePixelRatioF();
    const QString file = renditionFor(QStringLiteral("img_lv2"), dpr);
    QCOMPARE(drawn(&box), expected(file, deviceSize({120, 90}, dpr)));
    QCOMPARE(box.renditionFile(), file);
    QVERIFY(!box.isDrawnUnscaled());
    for (const QSize size : {QSize(401, 377), QSize(50, 200)}) {
        box.resize(size);
        QVERIFY(!box.isImageReady());
        QCOMPARE(box.pictureRect(), QRect(QPoint(0, 0), size));
        QVERIFY(drawn(&box) == expected(file, deviceSize(size, dpr)));
        QVERIFY(box.isImageReady());
        QCOMPARE(box.isDrawnUnscaled(), size == QSize(401, 377) && (dpr == 1.0 || dpr == 2.0));
    }
}

void PictureLoadingTest::theFirstPictureIsDrawnPixelForPixel_data() {
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QRect>("repainted"); // in the control's coordinates; empty: all of it
    QTest::newRow("a window's frame") << QImage::Format_RGB32 << QRect();
    QTest::newRow("a translucent frame") << QImage::Format_ARGB32_Premultiplied << QRect();
    QTest::newRow("a part repainted") << QImage::Format_RGB32 << QRect(10, 20, 33, 41);
    QTest::newRow("another part") << QImage::Format_RGB32 << QRect(390, 0, 11, 377);
}

void PictureLoadingTest::theFirstPictureIsDrawnPixelForPixel() {
    // Painted into an image, as into a window's frame, from the runs the program
    // carries: the rendition's pixels, only where the frame is repainted, at every
    // density.
    QFETCH(QImage::Format, format);
    QFETCH(QRect, repainted);
    TForm1 form;
    PictureBox* box = form.img_lv0;
    const qreal dpr = box->devicePixelRatioF();
    const QRect place = box->pictureRect();
    const QSize device = deviceSize(place.size(), dpr);
    const QColor untouched(0x123456);
    QImage frame(device, format);
    frame.setDevicePixelRatio(dpr);
    frame.fill(untouched);
    // A region is rendered at the offset given for its top-left corner.
    box->render(&frame, repainted.isNull() ? QPoint() : repainted.topLeft(),
                repainted.isNull() ? QRegion(place) : QRegion(repainted));
    frame = frame.convertToFormat(QImage::Format_RGB32);
    frame.setDevicePixelRatio(1);
    const QImage want = expected(renditionFor(QStringLiteral("img_lv0"), dpr), device);
    const QRect inside = repainted.isNull() ? QRect(QPoint(0, 0), device)
                                            : QRect((QPointF(repainted.topLeft()) * dpr).toPoint(),
                                                    (QSizeF(repainted.size()) * dpr).toSize());
    for (int y = 0; y < device.height(); ++y)
        for (int x = 0; x < device.width(); ++x)
            if (frame.pixel(x, y) != (inside.contains(x, y) ? want.pixel(x, y) : untouched.rgb()))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
}

void PictureLoadingTest::everythingAgainAtOtherDensities_data() {
    QTest::addColumn<QString>("factor");
    QTest::newRow("2") << QStringLiteral("2");     // the @2x renditions, as they are
    QTest::newRow("1.5") << QStringLiteral("1.5"); // scaled down from the @2x ones
    QTest::newRow("3") << QStringLiteral("3");     // enlarged from the @2x ones
}

void PictureLoadingTest::everythingAgainAtOtherDensities() {
    QFETCH(QString, factor);
    if (const QByteArray running = qgetenv(kChildFactor); !running.isEmpty()) {
        // This is one of those runs: it is worth something only at its density.
        if (running != factor.toLatin1())
            QSKIP("another density's run");
        QCOMPARE(qApp->devicePixelRatio(), factor.toDouble());
        return;
    }
    // On a denser screen every picture is drawn from the rendition of that
    // density, or the next denser one, not enlarged from the small one.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), factor);
    env.insert(QLatin1String(kChildFactor), factor);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(kWaitMs * 4));
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             child.readAll().constData());
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PictureLoadingTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "picture_loading_test.moc"
