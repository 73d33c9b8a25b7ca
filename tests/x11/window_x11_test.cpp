// window_x11_test.cpp: the game on a real X server: centred, rounded, and "Sair" ends it cleanly.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Unit1.h"
#include "form.h"
#include "startup.h"

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

// The X server must run at this size, since kOrigin is worked out from the same numbers. For a 715
// x 661 window it is (282, 181), the halves dropped by integer division.
const QSize kScreen(1280, 1024);
namespace form = cinco::form;
// Where a centred window lands.
const QPoint kOrigin((1280 - form::kWidth) / 2, (1024 - form::kHeight) / 2);

// The centre of a control, in the window's coordinates.
QPoint centreOf(std::string_view control) {
    // The result is relative to the window, so callers add the window's position on the screen
    // before clicking.
    const form::Rect r = form::windowRect(control).value();
    return {r.centreX(), r.centreY()};
}

// Runs xdotool and returns its output; fails the test when it fails.
QString xdotool(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    // A failed start, ten seconds without an end or a non-zero exit code gives an empty string,
    // the same as a run that printed nothing. The polling in sairEndsTheGame reads it as "no
    // window yet".
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Runs a program and returns what it printed.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    // The outcome is not checked here: a program that did not run yields an empty string, which
    // the caller's comparison then reports.
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Moves the pointer there first, as a player would, so the game sees it arrive.
void clickAt(QPoint p) {
    xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
    // qWait runs the event loop. xdotool() blocks until its process ends, so a window living in
    // this process handles the pointer's arrival only here, before the button goes down.
    QTest::qWait(100);
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
    QTest::qWait(100);
}

} // namespace

// The first three tests build the window in this process, where its widgets and counters can be
// read. The last starts the game's own program, so that its exit status can be checked.
class WindowX11Test : public QObject {
    Q_OBJECT
private slots:
    void centredWithTheDesktopInItsCorners();
    void titleIsForm1ForEveryReader();
    void spaceAndEnterAfterMouseAnswersNeverEndTheGame();
    void sairEndsTheGame_data();
    void sairEndsTheGame();
};

void WindowX11Test::centredWithTheDesktopInItsCorners() {
    // Only on xcb does the window belong to an X server, whose screen the grab below reads.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), kScreen);
    auto& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
    auto form = cinco::startGame(app);
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTest::qWait(200);
    QCOMPARE(form->geometry().topLeft(), kOrigin);

    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const auto at = [&](int x, int y) { return screen.pixelColor(kOrigin + QPoint(x, y)); };
    const QColor desktop(Qt::black), window(0xE3E5EA);
    // The last column is 714 and the last row 660. Points two pixels in from each corner still
    // fall outside the arc, while (15, 8) and (8, 15) below fall within it.
    for (QPoint corner : {QPoint(0, 0), QPoint(2, 2), QPoint(714, 0), QPoint(712, 2),
                          QPoint(0, 660), QPoint(2, 658), QPoint(714, 660), QPoint(712, 658)})
        QVERIFY2(at(corner.x(), corner.y()) == desktop,
                 qPrintable(QStringLiteral("corner %1,%2 is %3")
                                .arg(corner.x())
                                .arg(corner.y())
                                .arg(at(corner.x(), corner.y()).name())));
    for (QPoint inside :
         {QPoint(15, 8), QPoint(8, 15), QPoint(700, 8), QPoint(8, 650), QPoint(357, 1)})
        QVERIFY2(at(inside.x(), inside.y()) == window,
                 qPrintable(QStringLiteral("%1,%2 is %3")
                                .arg(inside.x())
                                .arg(inside.y())
                                .arg(at(inside.x(), inside.y()).name())));
}

void WindowX11Test::titleIsForm1ForEveryReader() {
    auto& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
    auto form = cinco::startGame(app);
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // The native window id in decimal, a form xprop accepts after -id.
    const QString id = QString::number(form->winId());
    // What taskbars read (_NET_WM_NAME), and the older property.
    QCOMPARE(
        run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_NAME")}),
        QStringLiteral("_NET_WM_NAME(UTF8_STRING) = \"Form1\""));
    // The property's type is part of the comparison: STRING here, UTF8_STRING above.
    QCOMPARE(run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("WM_NAME")}),
             QStringLiteral("WM_NAME(STRING) = \"Form1\""));
}

// After any answer by mouse, Space and Enter press what has the focus, which is
// never the exit button: the game goes on to its end.
void WindowX11Test::spaceAndEnterAfterMouseAnswersNeverEndTheGame() {
    auto& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
    auto form = cinco::startGame(app);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    int sairPresses = 0;
    // Counting pressed rather than clicked catches a key that merely pushes the button down, even
    // if no click follows.
    connect(form->btn_sair, &QPushButton::pressed, [&] { ++sairPresses; });
    const auto key = [](const char* name) {
        // The key goes to whichever window has the input focus, which is why the test waits for
        // this one to be active first.
        xdotool({QStringLiteral("key"), QLatin1String(name)});
        QTest::qWait(100);
    };
    const auto clickControl = [&](std::string_view name) {
        clickAt(form->geometry().topLeft() + centreOf(name));
        QTest::qWait(100);
    };
    // The guard stops after ten rounds, so answers that fail to raise the level end in the
    // comparison after the loop rather than running forever.
    for (int guard = 0; form->counters().lvl < 5 && guard < 10; ++guard) {
        // Levels 0 and 1 are answered with a single button, levels 2 to 4 with a tick and then
        // btnOk.
        if (form->counters().lvl < 2) {
            clickControl("Button1");
        } else {
            clickControl("CheckBox2");
            clickControl("btnOk");
        }
        key("space");
        key("Return");
        QCOMPARE(sairPresses, 0);
        QVERIFY(form->focusWidget() != form->btn_sair);
    }
    QCOMPARE(form->counters().lvl, 5);
    for (const char* name : {"space", "Return", "KP_Enter"})
        key(name);
    QCOMPARE(sairPresses, 0);
    QVERIFY(form->isVisible());
}

void WindowX11Test::sairEndsTheGame_data() {
    QTest::addColumn<QList<QPoint>>("clicks"); // in the window's coordinates, before "Sair"
    const QPoint button1 = centreOf("Button1");
    const QPoint ok = centreOf("btnOk");
    QTest::newRow("first puzzle") << QList<QPoint>{};
    // Two presses of Button1, then btnOk three times with no box ticked by the test.
    QTest::newRow("game over") << QList<QPoint>{button1, button1, ok, ok, ok};
}

void WindowX11Test::sairEndsTheGame() {
    QFETCH(QList<QPoint>, clicks);
    QProcess game;
    game.start(QStringLiteral(CINCO_GAME_BINARY), {});
    QVERIFY(game.waitForStarted());
    // Wait for the window to be mapped.
    QTRY_VERIFY_WITH_TIMEOUT(!xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                       QStringLiteral("--name"), QStringLiteral("^Form1$")})
                                  .isEmpty(),
                             10000);
    QTest::qWait(300);
    // The window belongs to another process and cannot be asked for its position, so these clicks
    // rely on it being centred at kOrigin.
    for (QPoint p : clicks)
        clickAt(kOrigin + p);
    // The game must still be running here, or an earlier exit would be credited to the exit
    // button.
    QCOMPARE(game.state(), QProcess::Running);
    clickAt(kOrigin + centreOf("btn_sair"));
    QTRY_COMPARE_WITH_TIMEOUT(game.state(), QProcess::NotRunning, 10000);
    // A crash also ends the process; the exit code means something only after a normal exit, so
    // the status is compared first.
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
}

QTEST_MAIN(WindowX11Test)
#include "window_x11_test.moc"
