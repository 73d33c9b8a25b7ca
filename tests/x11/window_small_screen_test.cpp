// window_small_screen_test.cpp: the game on a screen smaller than its window (1024 x 600, a
// netbook's): the window keeps its top-left corner on the screen, the question's first line shown.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Unit1.h"
#include "form.h"
#include "startup.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

namespace {

class WindowSmallScreenTest : public QObject {
    Q_OBJECT
private slots:
    void keepsItsTopLeftCornerOnTheScreen();
};

void WindowSmallScreenTest::keepsItsTopLeftCornerOnTheScreen() {
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 600));
    auto& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
    auto form = cinco::startGame(app);
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTest::qWait(200);
    // Centred across, from the top down: no part of the question above the screen.
    QCOMPARE(form->geometry().topLeft(),
             QPoint(work.x() + (work.width() - cinco::form::kWidth) / 2, work.y()));
}

} // namespace

QTEST_MAIN(WindowSmallScreenTest)
#include "window_small_screen_test.moc"
