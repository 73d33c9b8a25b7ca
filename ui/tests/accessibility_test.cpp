// accessibility_test.cpp: every control a screen reader meets has a name and the role of what it
// is, every picture tells its cases, and the score has its title for a label.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Unit1.h"
#include "test_language.h"
#include "texts.h"
#include "widgets/auto_label.h"
#include "widgets/bevel_panel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QTest>

// Queries the widgets through Qt's accessibility interfaces and properties, as assistive software
// would. Each test builds its own TForm1, so no game state carries over from one to the next; the
// language, set once before them all, is the only thing they share.
class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    // In the language the environment asks for, as the program is (LANG=en_US.UTF-8: English).
    void initTestCase() { QVERIFY(cinco::testing::useEnvironmentLanguage()); }
    void everyVisibleControlHasAName();
    void picturesDescribeEveryCase_data();
    void picturesDescribeEveryCase();
    void controlsHaveTheRoleOfWhatTheyAre_data();
    void controlsHaveTheRoleOfWhatTheyAre();
    void scoreIsLabelledByItsTitle();
    void scoreIsToldAfterEveryAnswer();
};

// Plays one whole game with a fixed list of answers and, on each screen, asks every visible widget
// for its accessible name. The window has to be really shown, since isVisible() is false for the
// children of a hidden one.
void AccessibilityTest::everyVisibleControlHasAName() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Through every screen: wrong answers are enough to move on.
    const char* const answers[] = {"Button1", "Button1", "btnOk", "btnOk", "btnOk", nullptr};
    // Five answers make six screens: the controls are checked before each click, and the closing
    // nullptr checks the final screen without clicking anything.
    for (const char* answer : answers) {
        const QList<QWidget*> controls = form.findChildren<QWidget*>();
        for (QWidget* w : controls) {
            // Controls of other levels exist all along but are hidden, and a screen reader does
            // not meet them; they are checked on the screen where they show.
            if (!w->isVisible())
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            QVERIFY(a);
            // The name is trimmed first, so one made only of spaces counts as missing.
            QVERIFY2(!a->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(QStringLiteral("%1 at level %2 has no accessible name")
                                    .arg(w->objectName())
                                    .arg(form.counters().lvl)));
        }
        if (answer)
            form.findChild<QAbstractButton*>(QLatin1String(answer))->click();
    }
    // Proves that the walk went through all five levels; had a click not moved the game on, some
    // screens would have gone unchecked.
    QCOMPARE(form.counters().lvl, 5);
}

// Each row's tag is the object name of a picture, which the test uses to find the widget. The
// cases are fragments that must all occur in its description, in any order, so they need not cover
// the whole text.
void AccessibilityTest::picturesDescribeEveryCase_data() {
    QTest::addColumn<QStringList>("cases");
    // The rows depend on the language chosen in initTestCase(), which runs before any data
    // function. English gets its own, shorter lists and returns; any other language is compared
    // with the Portuguese ones below.
    if (cinco::text::language() == "en") {
        QTest::newRow("img_lv0") << QStringList{
            "Row 1: blue, red, green; smiling face", "Row 2: green, orange, blue; smiling face",
            "Row 3: red, green, blue; smiling face", "Row 4: yellow, orange, blue; sad face"};
        QTest::newRow("img_lv1") << QStringList{"Row 1: banana, pear, orange; contaminated",
                                                "Row 2: apple, pineapple, banana; clean",
                                                "Row 5: apple, pineapple, orange; clean"};
        QTest::newRow("img_lv2") << QStringList{
            "Row 1: pineapple, banana, grapes, strawberry; contaminated",
            "Row 2: pear, apple, strawberry, grapes; clean"};
        // The two column fragments are separate because only the words are fixed here, not what
        // stands between them in the description.
        QTest::newRow("img_lv3") << QStringList{"columns Insect",
                                                "and Destroyed",
                                                "Row 1: A, B, C; destroyed: YES",
                                                "Row 3: C, L, M; destroyed: NO",
                                                "Row 8: J, K, I; destroyed: YES",
                                                "letter A, outside the table, left of row 2",
                                                "letter B, outside the table, left of row 2"};
        QTest::newRow("img_lv4") << QStringList{
            "On the left, A: an orchard",
            "On the left, B: a grey tabby cat",
            "On the left, C: a desktop computer",
            "On the right, number 1 with a question mark: a human face made of green",
            "number 2 with a question mark: red apples, one cut in half",
            "number 3 with a question mark: a metal bowl of cat food"};
        QTest::newRow("img_final") << QStringList{"detective", "magnifying glass"};
        return;
    }
    QTest::newRow("img_lv0") << QStringList{"Linha 1: azul, vermelho, verde; rosto sorrindo",
                                            "Linha 2: verde, laranja, azul; rosto sorrindo",
                                            "Linha 3: vermelho, verde, azul; rosto sorrindo",
                                            "Linha 4: amarelo, laranja, azul; rosto triste"};
    QTest::newRow("img_lv1") << QStringList{
        "Linha 1: banana, pera, laranja; contaminada", "Linha 2: maçã, abacaxi, banana; limpa",
        "Linha 3: pera, abacaxi, laranja; contaminada", "Linha 4: pera, laranja, maçã; contaminada",
        "Linha 5: maçã, abacaxi, laranja; limpa"};
    QTest::newRow("img_lv2") << QStringList{"Linha 1: abacaxi, banana, uva, morango; contaminada",
                                            "Linha 2: pera, maçã, morango, uva; limpa",
                                            "Linha 3: morango, pera, banana, laranja; contaminada",
                                            "Linha 4: morango, maçã, laranja, banana; contaminada",
                                            "Linha 5: maçã, abacaxi, banana, laranja; limpa"};
    QTest::newRow("img_lv3") << QStringList{"Linha 1: A, B, C; destruído: SIM",
                                            "Linha 2: E, G, F; destruído: SIM",
                                            "Linha 3: C, L, M; destruído: NAO",
                                            "Linha 4: C, G, H; destruído: NAO",
                                            "Linha 5: K, C, N; destruído: NAO",
                                            "Linha 6: C, B, H; destruído: SIM",
                                            "Linha 7: A, I, B; destruído: SIM",
                                            "Linha 8: J, K, I; destruído: SIM",
                                            "letra A solta, fora da tabela, à esquerda da linha 2",
                                            "letra B solta, fora da tabela, à esquerda da linha 2"};
    QTest::newRow("img_lv4") << QStringList{
        "A: um pomar",
        "B: um gato cinza",
        "C: um computador de mesa",
        "1ª com um ponto de interrogação: um rosto humano feito de caracteres verdes",
        "2ª com um ponto de interrogação: maçãs vermelhas, uma cortada ao meio",
        "3ª com um ponto de interrogação: uma tigela de metal com ração de gato"};
    QTest::newRow("img_final") << QStringList{"detetive", "lupa"};
}

// The window is never shown and no answer is given, so this also holds the pictures of later
// levels to having their name and description from construction on.
void AccessibilityTest::picturesDescribeEveryCase() {
    QFETCH(QStringList, cases);
    TForm1 form;
    QWidget* picture = form.findChild<QWidget*>(QLatin1String(QTest::currentDataTag()));
    QVERIFY(picture);
    QVERIFY(!picture->accessibleName().isEmpty());
    const QString description = picture->accessibleDescription();
    for (const QString& c : cases)
        QVERIFY2(description.contains(c),
                 qPrintable(QStringLiteral("no \"%1\" in: %2").arg(c, description)));
}

// The tag is again an object name, this time including the window's own, and the column holds the
// role the accessibility interface must report for it.
void AccessibilityTest::controlsHaveTheRoleOfWhatTheyAre_data() {
    QTest::addColumn<QAccessible::Role>("role");
    QTest::newRow("Form1") << QAccessible::Window;
    QTest::newRow("Panel1") << QAccessible::Pane;
    for (const char* picture : {"img_lv0", "img_lv1", "img_lv2", "img_lv3", "img_lv4", "img_final"})
        QTest::newRow(picture) << QAccessible::Graphic;
    QTest::newRow("Label2") << QAccessible::StaticText;
    QTest::newRow("btn_sair") << QAccessible::Button;
    QTest::newRow("CheckBox1") << QAccessible::CheckBox;
}

void AccessibilityTest::controlsHaveTheRoleOfWhatTheyAre() {
    QFETCH(QAccessible::Role, role);
    TForm1 form;
    const QLatin1String name(QTest::currentDataTag());
    // findChild() searches only below the form and would not return the form itself, so the
    // "Form1" row is matched by name first.
    QWidget* control = form.objectName() == name ? &form : form.findChild<QWidget*>(name);
    QVERIFY(control);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
    QVERIFY(a);
    QCOMPARE(a->role(), role);
}

// Follows the Label relation from the score back to the widget that labels it. There must be
// exactly one, and it must be Label2, the title that a screen reader can read along with the
// number.
void AccessibilityTest::scoreIsLabelledByItsTitle() {
    TForm1 form;
    QAccessibleInterface* score = QAccessible::queryAccessibleInterface(form.lbl_score);
    const auto labels = score->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.front().first->object()->objectName(), QStringLiteral("Label2"));
}

// Calls the window's handlers directly, without showing it, and reads the score's description at
// the start, after a right answer and at the end of the game. It is empty until the first answer.
void AccessibilityTest::scoreIsToldAfterEveryAnswer() {
    TForm1 form;
    QVERIFY(form.lbl_score->accessibleDescription().isEmpty());
    form.Button3Click(); // right
    const bool english = cinco::text::language() == "en";
    QCOMPARE(form.lbl_score->accessibleDescription(),
             english ? QStringLiteral("Score: 20") : QStringLiteral("Pontuação: 20"));
    // This and the three calls below answer the remaining four levels wrongly. The score therefore
    // stays at 20, and the last description adds the verdict, its two lines joined by a full stop
    // instead of a line break.
    form.Button1Click(); // wrong
    form.btnOkClick();   // nothing ticked: wrong
    form.btnOkClick();
    form.btnOkClick();
    QCOMPARE(form.lbl_score->accessibleDescription(),
             english ? QStringLiteral("Score: 20. You missed. the easy one")
                     : QStringLiteral("Pontuação: 20. Errou a. mais fácil"));
    // The panel, which shows no text of its own, is named in the language too.
    QCOMPARE(form.Panel1->accessibleName(),
             english ? QStringLiteral("Puzzle") : QStringLiteral("Quebra-cabeça"));
}

// The class is declared in a .cpp file, so the code moc generates for it has to be included here,
// after the declaration.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
