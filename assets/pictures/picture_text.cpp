// picture_text.cpp: what each puzzle picture shows, in words, built from its table of cases.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "picture_text.h"

#include "cases.h"

#include <vector>

namespace cinco::picture_text {

namespace {

using namespace cases;
using Sentences = std::vector<std::string>;

std::string colourName(Colour c) {
    switch (c) {
    case Colour::Blue:
        return "azul";
    case Colour::Red:
        return "vermelho";
    case Colour::Green:
        return "verde";
    case Colour::Orange:
        return "laranja";
    case Colour::Yellow:
        return "amarelo";
    }
    return {};
}

std::string fruitName(Fruit f) {
    switch (f) {
    case Fruit::Banana:
        return "banana";
    case Fruit::Pear:
        return "pera";
    case Fruit::Orange:
        return "laranja";
    case Fruit::Apple:
        return "maçã";
    case Fruit::Pineapple:
        return "abacaxi";
    case Fruit::Grapes:
        return "uva";
    case Fruit::Strawberry:
        return "morango";
    }
    return {};
}

std::string photoName(Photo p) {
    switch (p) {
    case Photo::AppleOrchard:
        return "um pomar de árvores com frutos vermelhos";
    case Photo::GreyTabbyCat:
        return "um gato cinza malhado";
    case Photo::DesktopComputer:
        return "um computador de mesa com gabinete, monitor, teclado e mouse";
    case Photo::GreenCodeFace:
        return "um rosto humano feito de caracteres verdes de código caindo, sobre fundo preto";
    case Photo::CutApples:
        return "maçãs vermelhas, uma cortada ao meio";
    case Photo::CatFoodBowl:
        return "uma tigela de metal com ração de gato";
    }
    return {};
}

std::string join(const Sentences& parts, std::string_view separator) {
    std::string out;
    for (const std::string& part : parts) {
        if (!out.empty())
            out += separator;
        out += part;
    }
    return out;
}

template <typename Items, typename Name> std::string names(const Items& items, Name name) {
    Sentences out;
    for (const auto& item : items)
        out.push_back(name(item));
    return join(out, ", ");
}

// One sentence a row: its cases in order, then what the row shows.
template <typename Rows, typename Cells, typename Verdict>
Sentences table(std::string intro, const Rows& rows, Cells cells, Verdict verdict) {
    Sentences out{std::move(intro)};
    for (std::size_t i = 0; i < rows.size(); ++i)
        out.push_back("Linha " + std::to_string(i + 1) + ": " + cells(rows[i]) + "; " +
                      verdict(rows[i]) + ".");
    return out;
}

template <std::size_t Rows, std::size_t N>
std::string mixtures(std::string intro, const std::array<Mixture<N>, Rows>& rows) {
    return join(
        table(
            std::move(intro), rows, [](const Mixture<N>& m) { return names(m.fruits, fruitName); },
            [](const Mixture<N>& m) -> std::string {
                return m.sign == Sign::Germ ? "contaminada (bactéria)" : "limpa (bactéria riscada)";
            }),
        " ");
}

std::string letter(char c) {
    return std::string(1, c);
}

} // namespace

std::string name(std::string_view control) {
    if (control == "img_final")
        return "Imagem final";
    if (control.size() == 7 && control.substr(0, 6) == "img_lv")
        return "Imagem do nível " + std::string(1, control.back());
    return {};
}

std::string description(std::string_view control) {
    if (control == "img_lv0")
        return join(table(
                        "Combinações de três cores, cada uma com o rosto do primata à direita.",
                        kColourRows,
                        [](const ColourRow& r) { return names(r.ellipses, colourName); },
                        [](const ColourRow& r) -> std::string {
                            return r.face == Face::Smiling ? "rosto sorrindo" : "rosto triste";
                        }),
                    " ");
    if (control == "img_lv1")
        return mixtures("Vitaminas de três frutas; à direita, bactéria para contaminada ou "
                        "bactéria riscada para limpa.",
                        kThreeFruitRows);
    if (control == "img_lv2")
        return mixtures("Vitaminas de quatro frutas; à direita, bactéria para contaminada ou "
                        "bactéria riscada para limpa.",
                        kFourFruitRows);
    if (control == "img_lv3") {
        Sentences out = table(
            "Tabela com as colunas Inseto (três espécies por pedaço de terra) e Destruido.", kPlots,
            [](const Plot& p) { return names(p.insects, letter); },
            [](const Plot& p) -> std::string {
                return p.destroyed ? "destruído: SIM" : "destruído: NAO";
            });
        for (const StrayLetter& s : kStrayLetters)
            out.push_back("Uma letra " + letter(s.letter) +
                          " solta, fora da tabela, à esquerda da linha " +
                          std::to_string(s.plot + 1) + ".");
        return join(out, " ");
    }
    if (control == "img_lv4") {
        Sentences out{"Seis fotografias em duas colunas."};
        for (const LetteredPhoto& p : kLetteredPhotos)
            out.push_back("À esquerda, " + letter(p.letter) + ": " + photoName(p.photo) + ".");
        for (std::size_t i = 0; i < kQuestionPhotos.size(); ++i)
            out.push_back("À direita, " + std::to_string(i + 1) +
                          "ª com um ponto de interrogação: " + photoName(kQuestionPhotos[i]) + ".");
        return join(out, " ");
    }
    if (control == "img_final")
        return "Silhueta escura de um detetive de boné de caçador e capa, com cachimbo, olhando "
               "por uma lupa, sobre fundo branco.";
    return {};
}

} // namespace cinco::picture_text
