// picture_text.cpp: what each puzzle picture shows, in words, built from its table of cases.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "picture_text.h"

#include "cases.h"
#include "texts.h"

#include <vector>

namespace cinco::picture_text {

namespace {

using namespace cases;
using text::format;
using text::tr;
using Sentences = std::vector<std::string>;

// The switch has no default: each enumerator returns its own word, so the empty string at the end
// is reached only by a value outside the enum. A new colour needs a case here, or its row would
// read with a gap between commas. fruitName and photoName follow the same pattern.
std::string colourName(Colour c) {
    switch (c) {
    case Colour::Blue:
        return std::string(tr("azul"));
    case Colour::Red:
        return std::string(tr("vermelho"));
    case Colour::Green:
        return std::string(tr("verde"));
    case Colour::Orange:
        return std::string(tr("laranja"));
    case Colour::Yellow:
        return std::string(tr("amarelo"));
    }
    return {};
}

std::string fruitName(Fruit f) {
    switch (f) {
    case Fruit::Banana:
        return std::string(tr("banana"));
    case Fruit::Pear:
        return std::string(tr("pera"));
    case Fruit::Orange:
        // The same key as the colour orange in colourName, so tr receives identical text for both
        // and cannot tell fruit from colour.
        return std::string(tr("laranja"));
    case Fruit::Apple:
        return std::string(tr("maçã"));
    case Fruit::Pineapple:
        return std::string(tr("abacaxi"));
    case Fruit::Grapes:
        return std::string(tr("uva"));
    case Fruit::Strawberry:
        return std::string(tr("morango"));
    }
    return {};
}

// Describes only what is visible. The pairing in subjectOf is not consulted, so the text never
// says which photographs belong together.
std::string photoName(Photo p) {
    switch (p) {
    case Photo::AppleOrchard:
        return std::string(tr("um pomar de árvores com frutos vermelhos"));
    case Photo::GreyTabbyCat:
        return std::string(tr("um gato cinza malhado"));
    case Photo::DesktopComputer:
        return std::string(tr("um computador de mesa com gabinete, monitor, teclado e mouse"));
    case Photo::GreenCodeFace:
        return std::string(
            tr("um rosto humano feito de caracteres verdes de código caindo, sobre fundo preto"));
    case Photo::CutApples:
        return std::string(tr("maçãs vermelhas, uma cortada ao meio"));
    case Photo::CatFoodBowl:
        return std::string(tr("uma tigela de metal com ração de gato"));
    }
    return {};
}

// The separator goes in only once something has been written, so there is none at either end of a
// list of non-empty parts, and an empty list gives an empty string.
std::string join(const Sentences& parts, std::string_view separator) {
    std::string out;
    for (const std::string& part : parts) {
        if (!out.empty())
            out += separator;
        out += part;
    }
    return out;
}

// Calls `name` on each item in order, so any range works with a matching function: Blue, Red,
// Green through colourName become "azul, vermelho, verde" when tr leaves the words as they are.
template <typename Items, typename Name> std::string names(const Items& items, Name name) {
    Sentences out;
    for (const auto& item : items)
        out.push_back(name(item));
    return join(out, ", ");
}

// One sentence a row: its cases in order, then what the row shows.
template <typename Rows, typename Cells, typename Verdict>
Sentences table(std::string_view intro, const Rows& rows, Cells cells, Verdict verdict) {
    // The introduction is copied in as the first sentence, so `intro` need only live until this
    // call returns, and the sentence for rows[i] sits at index i + 1.
    Sentences out{std::string(intro)};
    for (std::size_t i = 0; i < rows.size(); ++i)
        out.push_back(format(tr("Linha %s: %s; %s."),
                             {std::to_string(i + 1), cells(rows[i]), verdict(rows[i])}));
    return out;
}

// N is deduced from the table, so the rows of three and of four fruits share this code.
template <std::size_t Rows, std::size_t N>
std::string mixtures(std::string_view intro, const std::array<Mixture<N>, Rows>& rows) {
    return join(table(
                    intro, rows, [](const Mixture<N>& m) { return names(m.fruits, fruitName); },
                    [](const Mixture<N>& m) -> std::string {
                        return std::string(m.sign == Sign::Germ ? tr("contaminada (bactéria)")
                                                                : tr("limpa (bactéria riscada)"));
                    }),
                " ");
}

std::string letter(char c) {
    // Parentheses matter: with braces this would be a string of two characters, the first with
    // code 1.
    return std::string(1, c);
}

} // namespace

std::string name(std::string_view control) {
    if (control == "img_final")
        return std::string(tr("Imagem final"));
    // Six characters of prefix and exactly one more: "img_lv3" gives "3", while "img_lv10" has
    // eight characters and falls through to the empty string. The last character is not checked to
    // be a digit.
    if (control.size() == 7 && control.substr(0, 6) == "img_lv")
        return format(tr("Imagem do nível %s"), {control.substr(6)});
    return {};
}

// Matches whole control names, so a name such as "img_lv7" gets a title from name() but an empty
// description here.
std::string description(std::string_view control) {
    if (control == "img_lv0")
        return join(table(
                        tr("Combinações de três cores, cada uma com o rosto do primata à direita."),
                        kColourRows,
                        [](const ColourRow& r) { return names(r.ellipses, colourName); },
                        [](const ColourRow& r) -> std::string {
                            return std::string(r.face == Face::Smiling ? tr("rosto sorrindo")
                                                                       : tr("rosto triste"));
                        }),
                    " ");
    if (control == "img_lv1")
        return mixtures(tr("Vitaminas de três frutas; à direita, bactéria para contaminada ou "
                           "bactéria riscada para limpa."),
                        kThreeFruitRows);
    if (control == "img_lv2")
        return mixtures(tr("Vitaminas de quatro frutas; à direita, bactéria para contaminada ou "
                           "bactéria riscada para limpa."),
                        kFourFruitRows);
    if (control == "img_lv3") {
        Sentences out = table(
            std::string(tr("Tabela com as colunas Inseto (três espécies por pedaço de terra) e "
                           "Destruido.")),
            kPlots, [](const Plot& p) { return names(p.insects, letter); },
            [](const Plot& p) -> std::string {
                return std::string(p.destroyed ? tr("destruído: SIM") : tr("destruído: NAO"));
            });
        // `plot` counts from 0 and the sentences from 1, so both stray letters, with plot 1, are
        // reported beside "linha 2", the same number table() gave that row.
        for (const StrayLetter& s : kStrayLetters)
            out.push_back(format(tr("Uma letra %s solta, fora da tabela, à esquerda da linha %s."),
                                 {letter(s.letter), std::to_string(s.plot + 1)}));
        return join(out, " ");
    }
    if (control == "img_lv4") {
        Sentences out{std::string(tr("Seis fotografias em duas colunas."))};
        for (const LetteredPhoto& p : kLetteredPhotos)
            out.push_back(
                format(tr("À esquerda, %s: %s."), {letter(p.letter), photoName(p.photo)}));
        // These photographs have no letter of their own, so their position from the top, counted
        // from 1, identifies them.
        for (std::size_t i = 0; i < kQuestionPhotos.size(); ++i)
            out.push_back(format(tr("À direita, %sª com um ponto de interrogação: %s."),
                                 {std::to_string(i + 1), photoName(kQuestionPhotos[i])}));
        return join(out, " ");
    }
    if (control == "img_final")
        return std::string(
            tr("Silhueta escura de um detetive de boné de caçador e capa, com cachimbo, olhando "
               "por uma lupa, sobre fundo branco."));
    return {};
}

} // namespace cinco::picture_text
