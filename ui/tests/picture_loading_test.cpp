// picture_loading_test.cpp: the pictures decoded on a worker thread are whole and in time, whatever
// the timing. SPDX-License-Identifier: GPL-2.0-or-later
#include "Unit1.h"
#include "pictures.h"
#include "widgets/picture_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <optional>

namespace {

using cinco::PictureBox;

// Decoding is slow under the sanitizers: wait generously; nothing here is timed.
constexpr int kWaitMs = 60'000;

// What a control must show: its file, scaled straight to the picture's place.
QImage expected(const QString& file, QSize shown) {
    return QImage(file)
        .scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

QImage drawn(PictureBox* box) {
    return box->grab(box->pictureRect()).toImage().convertToFormat(QImage::Format_RGB32);
}

void verifyShowsItsPicture(PictureBox* box) {
    const QString file = cinco::picturePath(box->objectName());
    const cinco::Picture* picture = cinco::findPicture(box->objectName());
    QVERIFY(picture);
    const cinco::PicSize shown = cinco::shownSize(*picture);
    QCOMPARE(box->pictureRect(), QRect(0, 0, shown.width, shown.height));
    QVERIFY2(drawn(box) == expected(file, {shown.width, shown.height}),
             qPrintable(box->objectName() + QStringLiteral(" is not drawn from its picture")));
}

template <typename W = QWidget> W* find(TForm1& form, const char* name) {
    auto* w = form.findChild<W*>(QLatin1String(name));
    if (!w)
        qFatal("no control named %s", name);
    return w;
}

// Keeps the picture decoder busy until released, so decoding queued meanwhile
// waits: the window meets the worst timing there is.
class StalledWorkers {
public:
    StalledWorkers() : count_(PictureBox::decoder()->maxThreadCount()) {
        for (int i = 0; i < count_; ++i)
            PictureBox::decoder()->start([this] {
                started_.release();
                go_.acquire();
            });
        started_.acquire(count_);
    }
    ~StalledWorkers() { release(); }
    void release() {
        go_.release(count_ - released_);
        released_ = count_;
        PictureBox::decoder()->waitForDone();
    }

private:
    int count_;
    int released_ = 0;
    QSemaphore started_;
    QSemaphore go_;
};

// Ends the application again and again while a picture is being decoded and
// scaled: each time a little later, across the time a decoding takes here, to
// meet the worker at every step of it.
int endWhileDecoding(int argc, char** argv) {
    const QString file = cinco::picturePath(u"img_lv2");
    constexpr int kSteps = 40;
    qint64 spanUs = 0;
    for (int step = 0; step <= kSteps; ++step) {
        QApplication app(argc, argv);
        // As in the game, the application's own thread pool, which scaling a
        // large image uses, is up before the first picture is decoded.
        QElapsedTimer clock;
        clock.start();
        (void)QImage(file).scaled(401, 377, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (step == 0)
            spanUs = clock.nsecsElapsed() / 1000;

        PictureBox box(cinco::Fit::Stretch);
        box.resize(401, 377);
        box.setImageFile(file, PictureBox::Loading::Now);
        QThread::usleep(static_cast<unsigned long>(spanUs * step / kSteps));
    }
    return 0;
}

const char kEndWhileDecoding[] = "--end-while-decoding";

} // namespace

class PictureLoadingTest : public QObject {
    Q_OBJECT

private slots:
    void everyPictureIsReadyOnceTheLoopSettles();
    void levelsBeforeTheWorkersStillShowTheirPictures_data();
    void levelsBeforeTheWorkersStillShowTheirPictures();
    void windowGoneBeforeItsPicturesAreDecoded();
    void newSizeIsScaledFromTheOriginal();
    void applicationEndsWhileDecoding();
};

void PictureLoadingTest::everyPictureIsReadyOnceTheLoopSettles() {
    TForm1 form;
    form.QWidget::show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const auto boxes = form.findChildren<PictureBox*>();
    QCOMPARE(boxes.size(), qsizetype(cinco::kPictures.size()));
    for (PictureBox* box : boxes)
        QTRY_VERIFY_WITH_TIMEOUT(box->isImageReady(), kWaitMs);
    for (PictureBox* box : boxes) {
        // The control keeps its screen-sized copy; the original stays at hand.
        const cinco::Picture* picture = cinco::findPicture(box->objectName());
        QCOMPARE(box->image().size(), QSize(picture->image.width, picture->image.height));
        box->show();
        verifyShowsItsPicture(box);
        QVERIFY(box->isImageReady());
    }
}

void PictureLoadingTest::levelsBeforeTheWorkersStillShowTheirPictures_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("picture");
    // The first frame's picture is painted while the window is exposed.
    QTest::newRow("first frame") << QStringList{} << QStringLiteral("img_lv0");
    QTest::newRow("level 1") << QStringList{"Button3"} << QStringLiteral("img_lv1");
    QTest::newRow("level 3") << QStringList{"Button1", "Button1", "btnOk"}
                             << QStringLiteral("img_lv3");
    QTest::newRow("game over") << QStringList{"Button1", "Button1", "btnOk", "btnOk", "btnOk"}
                               << QStringLiteral("img_final");
}

void PictureLoadingTest::levelsBeforeTheWorkersStillShowTheirPictures() {
    QFETCH(QStringList, clicks);
    QFETCH(QString, picture);

    StalledWorkers stalled;
    TForm1 form;
    form.QWidget::show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (const QString& name : clicks)
        find<QAbstractButton>(form, qPrintable(name))->click();

    auto* box = find<PictureBox>(form, qPrintable(picture));
    QVERIFY(box->isVisible());
    QCOMPARE(box->isImageReady(), clicks.isEmpty());
    verifyShowsItsPicture(box);
    QVERIFY(box->isImageReady());

    // The workers come to the pictures too late, and change nothing.
    stalled.release();
    QCoreApplication::processEvents();
    verifyShowsItsPicture(box);
}

void PictureLoadingTest::windowGoneBeforeItsPicturesAreDecoded() {
    // Under the sanitizers this catches a worker or a queued hand-over that
    // reaches a control after its window has gone.
    for (const bool started : {false, true}) {
        std::optional<StalledWorkers> stalled;
        if (!started)
            stalled.emplace();
        {
            TForm1 form;
            form.QWidget::show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QCoreApplication::processEvents(); // the first frame lets the rest go
        }
        stalled.reset();
        PictureBox::decoder()->waitForDone();
        QCoreApplication::processEvents();
    }
}

void PictureLoadingTest::newSizeIsScaledFromTheOriginal() {
    const QString file = cinco::picturePath(u"img_lv2");
    PictureBox box(cinco::Fit::Stretch);
    box.setObjectName(QStringLiteral("img_lv2"));
    box.resize(120, 90);
    box.setImageFile(file, PictureBox::Loading::Now);
    QTRY_VERIFY_WITH_TIMEOUT(box.isImageReady(), kWaitMs);
    QCOMPARE(drawn(&box), expected(file, {120, 90}));
    for (const QSize size : {QSize(401, 377), QSize(50, 200)}) {
        box.resize(size);
        QCOMPARE(box.pictureRect(), QRect(QPoint(0, 0), size));
        QVERIFY(drawn(&box) == expected(file, size));
    }
}

void PictureLoadingTest::applicationEndsWhileDecoding() {
    // A program that hangs or crashes on its way out fails here; the deadline
    // is no measure of speed, only of an end.
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kEndWhileDecoding)});
    QVERIFY(child.waitForFinished(kWaitMs));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

int main(int argc, char** argv) {
    if (argc > 1 && qstrcmp(argv[1], kEndWhileDecoding) == 0)
        return endWhileDecoding(argc, argv);
    QApplication app(argc, argv);
    PictureLoadingTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "picture_loading_test.moc"
