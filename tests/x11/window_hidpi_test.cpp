// window_hidpi_test.cpp: at a scale factor of 2 the window, its rounded corners and its pictures
// scale sharply.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Unit1.h"
#include "form.h"
#include "startup.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <cmath>

namespace {

// Mean difference per channel between two images of the same size.
double difference(const QImage& a, const QImage& b) {
    // Both images are brought to one 32-bit layout so that a scan line can be read as QRgb. The
    // loops run to the size of a, so b must not be smaller.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) +
                   std::abs(qGreen(p[col]) - qGreen(q[col])) +
                   std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    // Three channels per pixel, so the result lies between 0 and 255: images 30 apart in red
    // alone, at every pixel, give 10.
    return sum / (3.0 * x.width() * x.height());
}

} // namespace

class WindowHiDpiTest : public QObject {
    Q_OBJECT
private slots:
    void scalesWithItsCornersAndSharpPictures();
};

void WindowHiDpiTest::scalesWithItsCornersAndSharpPictures() {
    // Qt reads this variable as the application object is built, so it has to be set before the
    // program starts.
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
    auto& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
    auto form = cinco::startGame(app);
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTest::qWait(300);
    QCOMPARE(form->devicePixelRatio(), 2.0);

    // The whole screen, in device pixels.
    QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    screen.setDevicePixelRatio(1);
    // geometry() is in layout units and the grab in device pixels, hence the doubling; 1430 x 1322
    // below is likewise twice 715 x 661.
    const QPoint origin = form->geometry().topLeft() * 2;
    const QRect device(origin, QSize(1430, 1322));
    QVERIFY(screen.rect().contains(device));

    const auto at = [&](int x, int y) { return screen.pixelColor(origin + QPoint(x, y)); };
    // The corner checks need a black desktop behind the window: a cut corner is recognised by that
    // colour showing through.
    const QColor desktop(Qt::black), window(0xE3E5EA);
    // Twice the size of the corner cut at scale 1: still the desktop.
    for (QPoint corner : {QPoint(0, 0), QPoint(4, 4), QPoint(1429, 0), QPoint(1425, 4),
                          QPoint(0, 1321), QPoint(4, 1317), QPoint(1429, 1321), QPoint(1425, 1317)})
        QVERIFY2(at(corner.x(), corner.y()) == desktop,
                 qPrintable(QStringLiteral("corner %1,%2").arg(corner.x()).arg(corner.y())));
    // The first points lie just within the rounded corners. The last two, on the right and bottom
    // edges, show that the window reaches its full doubled size.
    for (QPoint inside : {QPoint(30, 14), QPoint(14, 30), QPoint(1400, 14), QPoint(1415, 1300),
                          QPoint(1429, 660), QPoint(714, 1321)})
        QVERIFY2(at(inside.x(), inside.y()) == window,
                 qPrintable(QStringLiteral("%1,%2 is %3")
                                .arg(inside.x())
                                .arg(inside.y())
                                .arg(at(inside.x(), inside.y()).name())));

    // The first picture, 401 x 377 on the layout, fills 802 x 754 device pixels,
    // drawn from its rendition for density 2 rather than enlarged from density 1.
    const cinco::form::Rect picture = cinco::form::windowRect("img_lv0").value();
    const QImage shown =
        screen.copy(QRect(origin + 2 * QPoint(picture.left, picture.top), QSize(802, 754)));
    const QImage sharp(QStringLiteral(":/pictures/img_lv0@2x.png"));
    const QImage small(QStringLiteral(":/pictures/img_lv0@1x.png"));
    // A resource that cannot be loaded gives a null image, and the differences below would then
    // mean nothing.
    QVERIFY(!sharp.isNull() && !small.isNull());
    // This is what a picture merely stretched from density 1 would look like, the result the
    // window must not show.
    const QImage enlarged = small.scaled(802, 754, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double toSharp = difference(shown, sharp), toEnlarged = difference(shown, enlarged);
    qInfo("picture differs by %.2f from the sharp one, by %.2f from the enlarged one", toSharp,
          toEnlarged);
    // The picture must match the sharp one closely and be over three times nearer to it than to
    // the enlarged one: at 0.4 from the sharp one, it must be more than 1.2 from the other.
    QVERIFY2(toSharp < 0.5 && toSharp * 3 < toEnlarged,
             qPrintable(QStringLiteral(
                            "differs by %1 from the sharp picture and by %2 from the enlarged one")
                            .arg(toSharp)
                            .arg(toEnlarged)));
}

QTEST_MAIN(WindowHiDpiTest)
#include "window_hidpi_test.moc"
