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
    case Colour::Blue: return QStringLiteral("azul");
    case Colour::Red: return QStringLiteral("vermelho");
    case Colour::Green: return QStringLiteral("verde");
    case Colour::Orange: return QStringLiteral("laranja");
    case Colour::Yellow: return QStringLiteral("amarelo");
    }
    return {};
}

QString fruitName(Fruit f) {
    switch (f) {
    case Fruit::Banana: return QStringLiteral("banana");
    case Fruit::Pear: return QStringLiteral("pera");
    case Fruit::Orange: return QStringLiteral("laranja");
    case Fruit::Apple: return QStringLiteral("maçã");
    case Fruit::Pineapple: return QStringLiteral("abacaxi");
    case Fruit::Grapes: return QStringLiteral("uva");
    case Fruit::Strawberry: return QStringLiteral("morango");
    }
    return {};
}

QString photoName(Photo p) {
    switch (p) {
    case Photo::AppleOrchard: return QStringLiteral("um pomar de árvores com frutos vermelhos");
    case Photo::GreyTabbyCat: return QStringLiteral("um gato cinza malhado");
    case Photo::DesktopComputer:
        return QStringLiteral("um computador de mesa com gabinete, monitor, teclado e mouse");
    case Photo::GreenCodeFace:
        return QStringLiteral("um rosto humano feito de caracteres verdes de código caindo, "
                              "sobre fundo preto");
    case Photo::CutApples: return QStringLiteral("maçãs vermelhas, uma cortada ao meio");
    case Photo::CatFoodBowl: return QStringLiteral("uma tigela de metal com ração de gato");
    }
    return {};
}

QString row(std::size_t index, const QStringList& cells, const QString& verdict) {
    return QStringLiteral("Linha %1: %2; %3.").arg(index + 1).arg(cells.join(QStringLiteral(", ")), verdict);
}

template <std::size_t Rows, std::size_t N>
QString mixtures(const QString& intro, const std::array<Mixture<N>, Rows>& rows) {
    QStringList out{intro};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QStringList fruits;
        for (Fruit f : rows[i].fruits)
            fruits << fruitName(f);
        out << row(i, fruits,
                   rows[i].sign == Sign::Germ ? QStringLiteral("contaminada (bactéria)")
                                              : QStringLiteral("limpa (bactéria riscada)"));
    }
    return out.join(QLatin1Char(' '));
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
    if (control == u"img_lv0") {
        QStringList out{QStringLiteral("Combinações de três cores, cada uma com o rosto do primata à direita.")};
        for (std::size_t i = 0; i < kColourRows.size(); ++i) {
            QStringList colours;
            for (Colour c : kColourRows[i].ellipses)
                colours << colourName(c);
            out << row(i, colours,
                       kColourRows[i].face == Face::Smiling ? QStringLiteral("rosto sorrindo")
                                                            : QStringLiteral("rosto triste"));
        }
        return out.join(QLatin1Char(' '));
    }
    if (control == u"img_lv1")
        return mixtures(QStringLiteral("Vitaminas de três frutas; à direita, bactéria para "
                                       "contaminada ou bactéria riscada para limpa."),
                        kThreeFruitRows);
    if (control == u"img_lv2")
        return mixtures(QStringLiteral("Vitaminas de quatro frutas; à direita, bactéria para "
                                       "contaminada ou bactéria riscada para limpa."),
                        kFourFruitRows);
    if (control == u"img_lv3") {
        QStringList out{QStringLiteral("Tabela com as colunas Inseto (três espécies por pedaço "
                                       "de terra) e Destruido.")};
        for (std::size_t i = 0; i < kPlots.size(); ++i) {
            QStringList insects;
            for (char c : kPlots[i].insects)
                insects << QString(QLatin1Char(c));
            out << row(i, insects, kPlots[i].destroyed ? QStringLiteral("destruído: SIM")
                                                       : QStringLiteral("destruído: NAO"));
        }
        for (const StrayLetter& s : kStrayLetters)
            out << QStringLiteral("Uma letra %1 solta, fora da tabela, à esquerda da linha %2.")
                       .arg(QLatin1Char(s.letter))
                       .arg(s.plot + 1);
        return out.join(QLatin1Char(' '));
    }
    if (control == u"img_lv4") {
        QStringList out{QStringLiteral("Seis fotografias em duas colunas.")};
        for (const LetteredPhoto& p : kLetteredPhotos)
            out << QStringLiteral("À esquerda, %1: %2.").arg(QString(QLatin1Char(p.letter)), photoName(p.photo));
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
