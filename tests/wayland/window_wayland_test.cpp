// window_wayland_test.cpp: the game on a headless Weston: its corners are cut round and show the
// desktop.
// SPDX-License-Identifier: GPL-2.0-or-later
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs a headless compositor in a private runtime directory, starts the game in it as a Wayland
// client, and judges the window purely by the pixels of a screenshot. The window is found by its
// background colour, and sample points are then read relative to its top-left corner. The
// compositor must be listening before the game or the screenshooter starts, and all three share
// one environment.
const QColor kWindow(0xE3E5EA);

// The rectangle covered by the window's background colour in a screenshot.
QRect windowIn(const QImage& shot) {
    // Starts null and grows to the bounding box of the matching pixels, so cut corners do not
    // shrink it while the straight edges match. A null image or no match leaves it null.
    QRect box;
    for (int y = 0; y < shot.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = 0; x < shot.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (kWindow.rgb() & 0xFFFFFF))
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

} // namespace

class WindowWaylandTest : public QObject {
    Q_OBJECT

    QTemporaryDir runtime_;
    // Declared after runtime_, so it is destroyed first and the compositor is gone before its
    // directory is removed.
    QProcess weston_;
    QProcessEnvironment env_;

    // A failure gives a null image, which the caller's polling treats as "not yet". Old shots are
    // deleted first, so the first file found is the new one. RGB32 gives windowIn the 32-bit
    // pixels it reads.
    QImage screenshot() {
        for (const QString& old : QDir(runtime_.path()).entryList({QStringLiteral("*.png")}))
            QFile::remove(runtime_.filePath(old));
        QProcess shooter;
        shooter.setProcessEnvironment(env_);
        shooter.setWorkingDirectory(runtime_.path());
        shooter.start(QStringLiteral(CINCO_WESTON_SCREENSHOOTER), {});
        if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0)
            return {};
        const QStringList shots = QDir(runtime_.path()).entryList({QStringLiteral("*.png")});
        return shots.isEmpty()
                   ? QImage()
                   : QImage(runtime_.filePath(shots.first())).convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void initTestCase();
    void cornersShowTheDesktop();
    void cleanupTestCase();
};

void WindowWaylandTest::initTestCase() {
    QVERIFY(runtime_.isValid());
    QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env_ = QProcessEnvironment::systemEnvironment();
    env_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    env_.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-cinco"));
    env_.remove(QStringLiteral("DISPLAY"));

    weston_.setProcessEnvironment(env_);
    weston_.setProcessChannelMode(QProcess::MergedChannels);
    // Pixman draws into memory so that the screenshooter has pixels to read.
    weston_.start(QStringLiteral(CINCO_WESTON),
                  {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                   QStringLiteral("--socket=wayland-cinco"), QStringLiteral("--width=1280"),
                   QStringLiteral("--height=1024"), QStringLiteral("--idle-time=0"),
                   QStringLiteral("--debug")});
    QVERIFY(weston_.waitForStarted());
    // A started process may not be listening yet; the socket's appearance shows that clients can
    // connect.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(runtime_.filePath(QStringLiteral("wayland-cinco"))),
                             10000);
}

void WindowWaylandTest::cornersShowTheDesktop() {
    QProcess game;
    QProcessEnvironment env = env_;
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    game.setProcessEnvironment(env);
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start(QStringLiteral(CINCO_GAME_BINARY), {});
    QVERIFY(game.waitForStarted());

    QImage shot;
    QRect window;
    // Each retry replaces both shot and window, so they still belong together once the size
    // matches.
    QTRY_VERIFY_WITH_TIMEOUT(
        (shot = screenshot(), window = windowIn(shot), window.size() == QSize(715, 661)), 15000);
    // The pixels are already in memory, so the game can go before a failing check returns early.
    game.kill();
    game.waitForFinished();

    const auto at = [&](int x, int y) { return shot.pixelColor(window.topLeft() + QPoint(x, y)); };
    for (QPoint corner : {QPoint(0, 0), QPoint(2, 2), QPoint(714, 0), QPoint(712, 2),
                          QPoint(0, 660), QPoint(2, 658), QPoint(714, 660), QPoint(712, 658)})
        QVERIFY2(
            at(corner.x(), corner.y()) != kWindow,
            qPrintable(
                QStringLiteral("corner %1,%2 is the window's").arg(corner.x()).arg(corner.y())));
    // These points lie close to the edges but inside the curve, so a cut that is too large fails
    // here.
    for (QPoint inside :
         {QPoint(15, 8), QPoint(8, 15), QPoint(700, 8), QPoint(8, 650), QPoint(357, 1)})
        QVERIFY2(at(inside.x(), inside.y()) == kWindow,
                 qPrintable(QStringLiteral("%1,%2 is %3")
                                .arg(inside.x())
                                .arg(inside.y())
                                .arg(at(inside.x(), inside.y()).name())));
}

void WindowWaylandTest::cleanupTestCase() {
    weston_.terminate();
    if (!weston_.waitForFinished(5000))
        weston_.kill();
}

// No GUI application is needed: the test only handles images, and its child processes do the
// displaying.
QTEST_GUILESS_MAIN(WindowWaylandTest)
#include "window_wayland_test.moc"
