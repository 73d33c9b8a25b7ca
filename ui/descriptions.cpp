// descriptions.cpp: what each puzzle picture shows, in words, built from its table of cases.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "descriptions.h"

#include "cases.h"

#include <QStringList>

namespace cinco {

namespace {

using namespace cases;

QString colourName(Colour c) {
    switch (c) {
    case Colour::Blue:
        return QStringLiteral("azul");
    case Colour::Red:
        return QStringLiteral("vermelho");
    case Colour::Green:
        return QStringLiteral("verde");
    case Colour::Orange:
        return QStringLiteral("laranja");
    case Colour::Yellow:
        return QStringLiteral("amarelo");
    }
    return {};
}

QString fruitName(Fruit f) {
    switch (f) {
    case Fruit::Banana:
        return QStringLiteral("banana");
    case Fruit::Pear:
        return QStringLiteral("pera");
    case Fruit::Orange:
        return QStringLiteral("laranja");
    case Fruit::Apple:
        return QStringLiteral("maçã");
    case Fruit::Pineapple:
        return QStringLiteral("abacaxi");
    case Fruit::Grapes:
        return QStringLiteral("uva");
    case Fruit::Strawberry:
        return QStringLiteral("morango");
    }
    return {};
}

QString photoName(Photo p) {
    switch (p) {
    case Photo::AppleOrchard:
        return QStringLiteral("um pomar de árvores com frutos vermelhos");
    case Photo::GreyTabbyCat:
        return QStringLiteral("um gato cinza malhado");
    case Photo::DesktopComputer:
        return QStringLiteral("um computador de mesa com gabinete, monitor, teclado e mouse");
    case Photo::GreenCodeFace:
        return QStringLiteral("um rosto humano feito de caracteres verdes de código caindo, "
                              "sobre fundo preto");
    case Photo::CutApples:
        return QStringLiteral("maçãs vermelhas, uma cortada ao meio");
    case Photo::CatFoodBowl:
        return QStringLiteral("uma tigela de metal com ração de gato");
    }
    return {};
}

template <typename Items, typename Name> QStringList names(const Items& items, Name name) {
    QStringList out;
    for (const auto& item : items)
        out << name(item);
    return out;
}

// One sentence a row: its cases in order, then what the row shows.
template <typename Rows, typename Cells, typename Verdict>
QStringList table(const QString& intro, const Rows& rows, Cells cells, Verdict verdict) {
    QStringList out{intro};
    for (std::size_t i = 0; i < rows.size(); ++i)
        out << QStringLiteral("Linha %1: %2; %3.")
                   .arg(i + 1)
                   .arg(cells(rows[i]).join(QStringLiteral(", ")), verdict(rows[i]));
    return out;
}

template <std::size_t Rows, std::size_t N>
QString mixtures(const QString& intro, const std::array<Mixture<N>, Rows>& rows) {
    return table(
               intro, rows, [](const Mixture<N>& m) { return names(m.fruits, fruitName); },
               [](const Mixture<N>& m) {
                   return m.sign == Sign::Germ ? QStringLiteral("contaminada (bactéria)")
                                               : QStringLiteral("limpa (bactéria riscada)");
               })
        .join(QLatin1Char(' '));
}

} // namespace

QString pictureName(QStringView control) {
    if (control == u"img_final")
        return QStringLiteral("Imagem final");
    if (control.startsWith(u"img_lv") && control.size() == 7)
        return QStringLiteral("Imagem do nível %1").arg(control.back());
    return {};
}

QString pictureDescription(QStringView control) {
    if (control == u"img_lv0")
        return table(
                   QStringLiteral(
                       "Combinações de três cores, cada uma com o rosto do primata à direita."),
                   kColourRows, [](const ColourRow& r) { return names(r.ellipses, colourName); },
                   [](const ColourRow& r) {
                       return r.face == Face::Smiling ? QStringLiteral("rosto sorrindo")
                                                      : QStringLiteral("rosto triste");
                   })
            .join(QLatin1Char(' '));
    if (control == u"img_lv1")
        return mixtures(QStringLiteral("Vitaminas de três frutas; à direita, bactéria para "
                                       "contaminada ou bactéria riscada para limpa."),
                        kThreeFruitRows);
    if (control == u"img_lv2")
        return mixtures(QStringLiteral("Vitaminas de quatro frutas; à direita, bactéria para "
                                       "contaminada ou bactéria riscada para limpa."),
                        kFourFruitRows);
    if (control == u"img_lv3") {
        QStringList out = table(
            QStringLiteral(
                "Tabela com as colunas Inseto (três espécies por pedaço de terra) e Destruido."),
            kPlots,
            [](const Plot& p) {
                return names(p.insects, [](char c) { return QString(QLatin1Char(c)); });
            },
            [](const Plot& p) {
                return p.destroyed ? QStringLiteral("destruído: SIM")
                                   : QStringLiteral("destruído: NAO");
            });
        for (const StrayLetter& s : kStrayLetters)
            out << QStringLiteral("Uma letra %1 solta, fora da tabela, à esquerda da linha %2.")
                       .arg(QLatin1Char(s.letter))
                       .arg(s.plot + 1);
        return out.join(QLatin1Char(' '));
    }
    if (control == u"img_lv4") {
        QStringList out{QStringLiteral("Seis fotografias em duas colunas.")};
        for (const LetteredPhoto& p : kLetteredPhotos)
            out << QStringLiteral("À esquerda, %1: %2.")
                       .arg(QString(QLatin1Char(p.letter)), photoName(p.photo));
        for (std::size_t i = 0; i < kQuestionPhotos.size(); ++i)
            out << QStringLiteral("À direita, %1ª com um ponto de interrogação: %2.")
                       .arg(i + 1)
                       .arg(photoName(kQuestionPhotos[i]));
        return out.join(QLatin1Char(' '));
    }
    if (control == u"img_final")
        return QStringLiteral("Silhueta escura de um detetive de boné de caçador e capa, com "
                              "cachimbo, olhando por uma lupa, sobre fundo branco.");
    return {};
}

} // namespace cinco
