// form_test.cpp: the window headless: layout, fonts, tab order, shape, and whole games by mouse and
// keyboard.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Unit1.h"
#include "fonts.h"
#include "form.h"
#include "test_language.h"
#include "texts.h"
#include "widgets/auto_label.h"
#include "widgets/picture_box.h"
#include "wrap.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

#include <map>
#include <set>

namespace {

// A text of the game in the language in use.
QString inLanguage(const char* msgid) {
    const std::string_view text = cinco::text::tr(msgid);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

// Drives a real TForm1 through its widgets. The static helpers find, click and inspect controls by
// object name; the data functions supply rows whose tags are often such names too. Each test
// builds a new window, and so starts at level 0 with no points.
class FormTest : public QObject {
    Q_OBJECT

    template <typename W = QWidget> static W* find(TForm1& form, const char* name) {
        // The type takes part in the search: a control of the right name but another class is also
        // reported as missing. Callers can use the result without a null check.
        auto* w = form.findChild<W*>(QLatin1String(name));
        if (!w)
            qFatal("no control named %s", name);
        return w;
    }

    // Clicks a control where a player would: a button in its middle, a check box
    // on the blank space at its right end, away from the indicator and the text.
    static void click(TForm1& form, const char* name) {
        QWidget* w = find(form, name);
        QVERIFY2(w->isVisible(), name);
        // For a box, the point is 3 pixels in from the right edge at half height, so the click
        // counts only if the whole width of the control answers the mouse, not just the square and
        // its text.
        const QPoint at = qobject_cast<QCheckBox*>(w) ? QPoint(w->width() - 3, w->height() / 2)
                                                      : w->rect().center();
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
    }

    // Reads the text as the label draws it, with '\n' between lines; AutoLabel's caption() gives
    // the game's own form, where '\r' separates them.
    static QString shownText(TForm1& form, const char* name) {
        return find<QLabel>(form, name)->text();
    }

    // Every text of every control, shown or not, is in that control's face: the
    // program carries its faces cut down to the characters the game writes in.
    static void textsInTheirFaces(TForm1& form) {
        // Hidden controls are included, so a character missing from a face is found even on a
        // control that this game has not reached.
        for (const QWidget* w : form.findChildren<QWidget*>()) {
            QString text;
            if (const auto* label = qobject_cast<const QLabel*>(w))
                text = label->text();
            else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
                text = button->text();
            const QFontMetrics metrics(w->font());
            // A line break has no glyph to look for. Every other character must be in the face
            // itself, because designFont() turns off font merging and no other face would supply
            // it.
            for (const QChar c : text)
                QVERIFY2(c == QLatin1Char('\n') || metrics.inFont(c),
                         qPrintable(QStringLiteral("%1 in %2: U+%3 missing from %4")
                                        .arg(text, w->objectName())
                                        .arg(c.unicode(), 4, 16, QLatin1Char('0'))
                                        .arg(w->font().family())));
        }
    }

private slots:
    // In the language the environment asks for, as the program is (LANGUAGE=en: English).
    void initTestCase() { QVERIFY(cinco::testing::useEnvironmentLanguage()); }
    void layout_data();
    void layout();
    void fonts();
    void tabOrder();
    void roundedRegion();
    void proportionalPicture();
    void playByMouse_data();
    void playByMouse();
    void playByKeyboard();
    void questionGrowsDownwards();
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
};

void FormTest::layout_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("visible");

    // Every control as the window's description has it; a label sizes itself to its
    // text, so only its place is fixed, and the width of one that wraps.
    for (const cinco::form::Control& c : cinco::form::kControls) {
        const cinco::Rect& g = c.geometry;
        const bool label = c.kind == cinco::form::Kind::Label;
        // A size of -1 means "not fixed" and is skipped by layout(). A wrapping label 669 wide at
        // 24,24 becomes QRect(24, 24, 669, -1), while one that does not wrap has -1 for both
        // sizes.
        const int width = label && c.sizing != cinco::form::Sizing::WrapToWidth ? -1 : g.width;
        QTest::newRow(std::string(c.name).c_str())
            << QString::fromUtf8(c.parent.data(), qsizetype(c.parent.size()))
            << QRect(g.left, g.top, width, label ? -1 : g.height)
            << inLanguage(std::string(c.caption).c_str()) << c.visible;
    }
}

// Runs once per control, each time on a window newly shown, and compares the widget with its row.
// The checks of the window itself are repeated with every row.
void FormTest::layout() {
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(bool, visible);

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.size(), QSize(715, 661));
    QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(form.windowTitle(), QStringLiteral("Form1"));

    QWidget* w = find(form, QTest::currentDataTag());
    QCOMPARE(w->parentWidget()->objectName(), parent);
    // The top left corner of a QRect does not depend on its size, so the position can be compared
    // even where width or height is -1.
    QCOMPARE(w->pos(), geometry.topLeft());
    if (geometry.width() > 0)
        QCOMPARE(w->width(), geometry.width());
    if (geometry.height() > 0)
        QCOMPARE(w->height(), geometry.height());
    // isVisible() also needs every parent to be visible, which is why the window is shown and
    // exposed before this point.
    QCOMPARE(w->isVisible(), visible);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        QCOMPARE(b->text(), caption);
        QVERIFY(!b->isChecked());
    }
    if (auto* l = qobject_cast<cinco::AutoLabel*>(w)) {
        QCOMPARE(l->caption(), caption);
        // The text fits the label, whatever the face's metrics.
        QVERIFY(l->height() >= l->heightForWidth(l->width()) || !l->wordWrap());
        // A label either wraps, and then needs enough height for its width, or does not, and then
        // needs enough width for its text. Each of these two checks passes at once for the other
        // kind.
        QVERIFY(l->width() >= l->sizeHint().width() || l->wordWrap());
    }
}

void FormTest::fonts() {
    TForm1 form;
    const struct {
        const char* control;
        const char* family;
        int pixels;
    } faces[] = {
        {"Button1", "Tahoma", 11},
        {"CheckBox1", "Tahoma", 11},
        {"lbl_problem", "Liberation Serif", 24},
        {"Label2", "Liberation Sans Narrow", 32},
        {"lbl_score", "Tahoma", 21},
    };
    for (const auto& face : faces) {
        const QFontInfo info(find(form, face.control)->font());
        QVERIFY2(info.family() == QLatin1String(face.family),
                 qPrintable(QStringLiteral("%1 drawn in %2").arg(face.control, info.family())));
        QCOMPARE(info.pixelSize(), face.pixels);
    }
    // QColor ignores the alpha byte of a plain RGB number, so this is an opaque colour with red 0,
    // green 110 and blue 110.
    QCOMPARE(find(form, "lbl_score")->palette().color(QPalette::WindowText), QColor(0x006E6E));
    QCOMPARE(find(form, "btn_sair")->cursor().shape(), Qt::PointingHandCursor);
}

void FormTest::tabOrder() {
    TForm1 form;
    form.show();
    form.activateWindow();
    // Tab moves the focus only within an active window, and focusWidget() is used without a null
    // check below, so the test waits for activation first.
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // Collects the names met by pressing Tab until the first one comes round again. The limit of
    // 12 presses ends the loop if the chain never returns to its start; the list then fails the
    // comparison instead of hanging the test.
    const auto cycle = [&form] {
        QStringList order{form.focusWidget()->objectName()};
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
            const QString name = form.focusWidget()->objectName();
            if (name == order.first())
                break;
            order << name;
        }
        return order.join(QLatin1Char(' '));
    };
    QCOMPARE(cycle(), QStringLiteral("btn_sair Button1 Button2 Button3 Button4"));

    // Any answer moves the game on, so two clicks on the same button lead from level 0 to level 2,
    // where the check boxes take the place of the buttons.
    click(form, "Button1");
    click(form, "Button1");
    QCOMPARE(form.counters().lvl, 2);
    // The clicked button is gone by now, so the cycle is given a known starting point.
    find(form, "btn_sair")->setFocus();
    QCOMPARE(cycle(),
             QStringLiteral("btn_sair CheckBox1 CheckBox2 CheckBox3 CheckBox5 btnOk CheckBox4"));
}

// The mask is there without showing the window. With a corner radius of 15 around (15, 15), the
// point (2, 2) is about 18.4 away and falls outside, while (6, 6) is about 12.7 away and falls
// inside.
void FormTest::roundedRegion() {
    TForm1 form;
    const QRegion mask = form.mask();
    QCOMPARE(mask.boundingRect(), QRect(0, 0, 715, 661));
    // The corners outside the 30 x 30 ellipses belong to the desktop.
    for (QPoint outside : {QPoint(0, 0), QPoint(2, 2), QPoint(712, 2), QPoint(714, 0),
                           QPoint(0, 660), QPoint(2, 658), QPoint(712, 658), QPoint(714, 660)})
        QVERIFY2(!mask.contains(outside),
                 qPrintable(QStringLiteral("%1,%2").arg(outside.x()).arg(outside.y())));
    for (QPoint inside : {QPoint(15, 15), QPoint(6, 6), QPoint(15, 0), QPoint(0, 15),
                          QPoint(357, 0), QPoint(714, 330), QPoint(699, 645), QPoint(708, 654)})
        QVERIFY2(mask.contains(inside),
                 qPrintable(QStringLiteral("%1,%2").arg(inside.x()).arg(inside.y())));
}

// The table keeps its proportions and fills only the top 225 rows of its control; the other
// pictures fill theirs completely. Both are read from pictureRect(), then the table's case is
// confirmed on drawn pixels.
void FormTest::proportionalPicture() {
    TForm1 form;
    auto* table = find<cinco::PictureBox>(form, "img_lv3");
    QCOMPARE(table->pictureRect(), QRect(0, 0, 491, 225));
    for (const char* name : {"img_lv0", "img_lv1", "img_lv2", "img_lv4", "img_final"})
        QCOMPARE(find<cinco::PictureBox>(form, name)->pictureRect(), QRect(0, 0, 401, 377));

    // Below the table the control stays empty: the panel shows through.
    table->show();
    // grab() paints the widget into an image without the window being on the screen.
    const QImage shot = table->grab().toImage();
    const QColor window = form.palette().color(QPalette::Window);
    // A height of 225 covers rows 0 to 224. Row 224 must therefore differ from the window's
    // colour, while rows 226 and 300, below the picture, must show it.
    QCOMPARE(shot.pixelColor(245, 300), window);
    QCOMPARE(shot.pixelColor(245, 226), window);
    QVERIFY(shot.pixelColor(245, 224) != window);
    QVERIFY(shot.pixelColor(10, 10) != window);
}

// Each row is a whole game as a list of clicks, with the score and verdict it must end on. The
// first two clicks answer levels 0 and 1; from level 2 on, each answer is a group of boxes closed
// by btnOk.
void FormTest::playByMouse_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("verdict"); // the msgid of the lines below the score

    QTest::newRow("all right") << QStringList{"Button3",   "Button2",   "CheckBox2",
                                              "CheckBox5", "btnOk",     "CheckBox5",
                                              "btnOk",     "CheckBox1", "btnOk"}
                               << 191 << QStringLiteral("Congratulations!");
    // Differs from the game above at level 3, where CheckBox1 is ticked instead of CheckBox5, and
    // ends 90 points lower. Level 2 is ticked in the opposite order, 5 before 2, and must still
    // count as right.
    QTest::newRow("ants wrong") << QStringList{"Button3",   "Button2",   "CheckBox5",
                                               "CheckBox2", "btnOk",     "CheckBox1",
                                               "btnOk",     "CheckBox1", "btnOk"}
                                << 101 << QStringLiteral("Errou a\rformiga");
    // The second btnOk in a row answers level 3 with nothing ticked, which is accepted as a wrong
    // answer and does not hold the game up.
    QTest::newRow("all wrong") << QStringList{"Button1", "Button5",   "CheckBox4", "btnOk",
                                              "btnOk",   "CheckBox3", "CheckBox1", "btnOk"}
                               << 0 << QStringLiteral("Errou a\rmais fácil");
    // A second click on a box clears it, so only CheckBox2 and CheckBox5 count at level 2, and
    // only CheckBox5 at level 3. Button4 in place of Button2 is the one other change from the
    // all-right game. The empty verdict means that the label must show the number alone.
    QTest::newRow("ticked and cleared")
        << QStringList{"Button3",   "Button4",   "CheckBox2", "CheckBox1", "CheckBox1",
                       "CheckBox5", "btnOk",     "CheckBox5", "CheckBox4", "CheckBox4",
                       "btnOk",     "CheckBox1", "btnOk"}
        << 161 << QString();
}

void FormTest::playByMouse() {
    QFETCH(QStringList, clicks);
    QFETCH(int, score);
    QFETCH(QString, verdict);
    // Builds the label's expected text. In Portuguese, 101 with the ants' verdict becomes "101",
    // "Errou a" and "formiga" on three lines, the '\r' of the msgid turned into the '\n' the label
    // draws.
    QString scoreText = QString::number(score);
    if (!verdict.isEmpty())
        scoreText +=
            QLatin1Char('\n') + inLanguage(verdict.toUtf8().constData()).replace(u'\r', u'\n');

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Checked before the first click and again after each one, because captions change as the game
    // goes on.
    textsInTheirFaces(form);
    for (const QString& name : clicks) {
        click(form, qPrintable(name));
        textsInTheirFaces(form);
    }

    QCOMPARE(form.counters().lvl, 5);
    QCOMPARE(form.counters().score, score);
    QCOMPARE(shownText(form, "lbl_score"), scoreText);
    QVERIFY(find(form, "img_final")->isVisible());
    // Every verdict line is shown, inside the window.
    auto* label = find<cinco::AutoLabel>(form, "lbl_score");
    // One more line than there are breaks: a verdict of two lines below the score needs room for
    // three.
    QVERIFY(label->height() >=
            label->fontMetrics().lineSpacing() * int(scoreText.count(QLatin1Char('\n')) + 1));
    QVERIFY2(form.rect().contains(label->geometry()),
             qPrintable(QStringLiteral("score label at %1,%2 %3x%4")
                            .arg(label->x())
                            .arg(label->y())
                            .arg(label->width())
                            .arg(label->height())));
}

// Plays the all-right game with Tab, Space and Enter only, and must reach the same 191 points as
// with the mouse.
void FormTest::playByKeyboard() {
    TForm1 form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // Tab to a control, then press it with Space (or Enter for a button).
    const auto press = [&form](const char* name, Qt::Key key = Qt::Key_Space) {
        // At most 13 Tab presses are tried, so a control that cannot be reached ends the search;
        // the comparison below then names where the focus stopped.
        for (int i = 0; i < 13 && form.focusWidget()->objectName() != QLatin1String(name); ++i)
            QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
        QCOMPARE(form.focusWidget()->objectName(), QLatin1String(name));
        QTest::keyClick(form.focusWidget(), key);
    };
    press("Button3");
    press("Button2", Qt::Key_Return);
    // Lets events run until the level has changed, so that the next Tab is not sent while the
    // previous level's controls are still up.
    QTRY_COMPARE(form.counters().lvl, 2);
    press("CheckBox2");
    press("CheckBox5");
    press("btnOk");
    press("CheckBox5");
    press("btnOk", Qt::Key_Return);
    QTRY_COMPARE(form.counters().lvl, 4);
    press("CheckBox1");
    press("btnOk");
    QCOMPARE(form.counters().lvl, 5);
    QCOMPARE(form.counters().score, 191);
}

// The window is not shown here, so the answers go through click() on the buttons; the mouse helper
// would refuse a control that is not visible.
void FormTest::questionGrowsDownwards() {
    TForm1 form;
    auto* question = find<cinco::AutoLabel>(form, "lbl_problem");
    // The longest question, at the third puzzle, still fits above the panel.
    for (const char* b : {"Button1", "Button1"})
        qobject_cast<QAbstractButton*>(find(form, b))->click();
    qobject_cast<QAbstractButton*>(find(form, "btnOk"))->click();
    QCOMPARE(form.counters().lvl, 3);
    // The width and the top left corner must stay as designed while the text grows, so that all
    // the extra height goes downwards.
    QCOMPARE(question->width(), 669);
    QCOMPARE(question->pos(), QPoint(24, 24));
    QVERIFY(question->height() >= question->heightForWidth(669));
    // Makes sure the question really takes more than two lines; with a shorter text the checks
    // above would prove little.
    QVERIFY(question->height() > question->fontMetrics().lineSpacing() * 2);
}

void FormTest::captionsFitTheirControls_data() {
    QTest::addColumn<int>("density");
    QTest::newRow("density 1") << 1;
    QTest::newRow("density 2") << 2;
}

// Every caption each control shows on every path through the game, measured in the
// control's own face at the density's size: a button's fits inside its frame and
// padding, a box's beside its square, each question in the lines the core's word
// wrap makes above the panel (and Qt breaks it into as many), and a label that
// grows with its text stays inside the window and clear of the label below it.
void FormTest::captionsFitTheirControls() {
    namespace form = cinco::form;
    QFETCH(int, density);
    const qreal d = density;

    // The keys are views of the names in form::kControls, which outlive the map. Using sets means
    // that a caption seen in many games is measured only once.
    std::map<std::string_view, std::set<QString>> shown;
    std::map<QString, int> qtLines; // a question's lines as the window draws it
    QStringList faults;
    // Bit n of the mask says whether level n is answered rightly, so the 32 values cover every
    // pattern of five answers. Mask 5, binary 00101, is right at levels 0 and 2 and wrong at the
    // others.
    for (int rightMask = 0; rightMask < 32; ++rightMask) {
        TForm1 window;
        // Notes the caption of every label and button as it stands, hidden ones included. It runs
        // on the first screen and after each answer.
        const auto look = [&] {
            for (const form::Control& c : form::kControls) {
                QWidget* w = find(window, std::string(c.name).c_str());
                if (auto* label = qobject_cast<cinco::AutoLabel*>(w)) {
                    shown[c.name].insert(label->caption());
                    // The label is as tall as its text, so its height divided by the line spacing,
                    // rounded, gives the number of lines Qt broke it into.
                    if (c.sizing == form::Sizing::WrapToWidth)
                        qtLines[label->caption()] =
                            qRound(label->height() / QFontMetricsF(label->font()).lineSpacing());
                } else if (auto* button = qobject_cast<QAbstractButton*>(w))
                    shown[c.name].insert(button->text());
            }
        };
        const auto press = [&](const char* name) { find<QAbstractButton>(window, name)->click(); };
        look();
        while (window.counters().lvl < 5) {
            const int lvl = window.counters().lvl;
            const bool right = rightMask & (1 << lvl);
            if (lvl == 0)
                press(right ? "Button3" : "Button4");
            else if (lvl == 1)
                press(right ? "Button2" : "Button5");
            else {
                // Bit n stands for the box numbered n + 1, and the index is the level less 2. So
                // 0b10010 at level 2 ticks CheckBox2 and CheckBox5, and the wrong 0b10011 adds
                // CheckBox1.
                const int rightBoxes[] = {0b10010, 0b10000, 0b00001};
                const int wrongBoxes[] = {0b10011, 0b00001, 0b00000};
                for (int box = 1; box <= 5; ++box)
                    if ((right ? rightBoxes : wrongBoxes)[lvl - 2] & (1 << (box - 1)))
                        press(qPrintable(QStringLiteral("CheckBox%1").arg(box)));
                press("btnOk");
            }
            look();
        }
    }

    // The optional result is used without a check, so the name must be one of the controls in the
    // form.
    const auto room = [&](const char* name) { return *form::windowRect(name); };
    for (const form::Control& c : form::kControls) {
        if (c.name == "lbl_debug") // never shown
            continue;
        // The face is enlarged by setting its pixel size, not by scaling a window. Text widths
        // therefore already include the density, and below only the room from the design is
        // multiplied by d.
        QFont face = cinco::designFont(c.font);
        face.setPixelSize(form::font(c.font).pixels * density);
        const QFontMetricsF metrics(face);
        const form::Rect at = form::windowRect(c);
        for (const QString& caption : shown[c.name]) {
            // Captions separate their lines with '\r', and the widest line decides how much width
            // is needed.
            const QStringList lines = caption.split(u'\r');
            qreal wide = 0;
            for (const QString& line : lines)
                wide = std::max(wide, metrics.horizontalAdvance(line));
            // Faults are gathered instead of failing at the first, so that one run lists every
            // caption that does not fit.
            const auto fault = [&](const QString& what) {
                faults << QStringLiteral("%1 \"%2\": %3")
                              .arg(QLatin1String(c.name.data(), c.name.size()), caption, what);
            };
            const auto check = [&](qreal used, qreal limit, const char* what) {
                if (used > limit)
                    fault(QStringLiteral("%1 %2 px, room for %3")
                              .arg(QLatin1String(what))
                              .arg(used)
                              .arg(limit));
            };
            switch (c.kind) {
            case form::Kind::Button:
                // The frame and the padding are taken off on both sides. The height below loses
                // only the frame, since no vertical padding is counted.
                check(wide, (at.width - 2 * (form::kFrameWidth + form::kButtonPaddingX)) * d,
                      "wide");
                check(lines.size() * metrics.lineSpacing(), (at.height - 2 * form::kFrameWidth) * d,
                      "tall");
                break;
            case form::Kind::CheckBox:
                // The square and the gap after it come off the width once, as the text starts to
                // their right.
                check(wide, (at.width - form::kCheckBoxSide - form::kCheckBoxGap) * d, "wide");
                check(metrics.height(), at.height * d, "tall");
                break;
            case form::Kind::Label:
                if (c.sizing == form::Sizing::WrapToWidth) {
                    const std::u16string text = caption.toStdU16String();
                    // The core's word wrap does no measuring of its own: it hands each candidate
                    // line to this function, which accepts it while it is no wider than the label
                    // at this density.
                    const auto wrapped =
                        cinco::wrapWords(std::u16string_view(text), [&](std::u16string_view line) {
                            return metrics.horizontalAdvance(QString::fromStdU16String(
                                       std::u16string(line))) <= at.width * d;
                        });
                    // The room for a question reaches from the top of its label down to the top of
                    // Panel1, not just to the label's own designed height.
                    check(wrapped.size() * metrics.lineSpacing(), (room("Panel1").top - at.top) * d,
                          "tall");
                    // The line counts were taken from a window at its ordinary size, so they are
                    // compared only at density 1.
                    if (density == 1 && int(wrapped.size()) != qtLines[caption])
                        fault(QStringLiteral("%1 lines in the core's word wrap, %2 in the window")
                                  .arg(wrapped.size())
                                  .arg(qtLines[caption]));
                } else {
                    // A label that grows has no width limit of its own; its right edge, left plus
                    // text width, must stay within the window.
                    check(at.left * d + wide, form::kWidth * d, "reaching to");
                    // The title stands above the score, so its lines must end before the score's
                    // label begins.
                    if (c.name == "Label2")
                        check(at.top * d + lines.size() * metrics.lineSpacing(),
                              room("lbl_score").top * d, "reaching down to");
                }
                break;
            case form::Kind::Panel:
            case form::Kind::Picture:
                break;
            }
        }
    }
    // A '\r' inside a caption would garble the log, so it is printed as '|' to keep each fault on
    // one readable line.
    for (const QString& f : faults)
        qWarning("%s", qPrintable(QString(f).replace(u'\r', u'|')));
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("%1 captions do not fit").arg(faults.size())));
}

QTEST_MAIN(FormTest)
#include "form_test.moc"
