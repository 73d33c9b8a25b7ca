// accessibility_test.cpp: every control a screen reader meets has a name, and every picture tells
// its cases.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Unit1.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QTest>

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void everyVisibleControlHasAName();
    void picturesDescribeEveryCase_data();
    void picturesDescribeEveryCase();
};

void AccessibilityTest::everyVisibleControlHasAName() {
    TForm1 form;
    form.QWidget::show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Through every screen: wrong answers are enough to move on.
    const char* const answers[] = {"Button1", "Button1", "btnOk", "btnOk", "btnOk", nullptr};
    for (const char* answer : answers) {
        const QList<QWidget*> controls = form.findChildren<QWidget*>();
        for (QWidget* w : controls) {
            if (!w->isVisible())
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            QVERIFY(a);
            QVERIFY2(!a->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(QStringLiteral("%1 at level %2 has no accessible name")
                                    .arg(w->objectName())
                                    .arg(form.counters().lvl)));
        }
        if (answer)
            form.findChild<QAbstractButton*>(QLatin1String(answer))->click();
    }
    QCOMPARE(form.counters().lvl, 5);
}

void AccessibilityTest::picturesDescribeEveryCase_data() {
    QTest::addColumn<QStringList>("cases");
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

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
