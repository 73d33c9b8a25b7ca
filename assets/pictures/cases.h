// What each puzzle picture shows, case by case: the painter draws from these
// tables and the tests reason on them, so the two can never drift apart.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace cinco::cases {

// --- img_lv0: colour combinations, each judged by a face -------------------

enum class Colour { Blue, Red, Green, Orange, Yellow };
inline constexpr std::array kAllColours{Colour::Blue, Colour::Red, Colour::Green, Colour::Orange,
                                        Colour::Yellow};

// Fill of an ellipse, as 0xRRGGBB.
constexpr std::uint32_t fillRgb(Colour colour) {
    switch (colour) {
    case Colour::Blue:
        return 0x5B9BD5;
    case Colour::Red:
        return 0xFF0000;
    case Colour::Green:
        return 0x00B050;
    case Colour::Orange:
        return 0xED7D31;
    case Colour::Yellow:
        return 0xFFFF00;
    }
    return 0;
}
inline constexpr std::uint32_t kEllipseOutlineRgb = 0x41719C;
inline constexpr std::uint32_t kSmileRgb = 0xFFC000;     // outline of a smiling face
inline constexpr std::uint32_t kFrownDiscRgb = 0xF3F3F3; // disc of the frowning face

enum class Face { Smiling, Frowning };

struct ColourRow {
    std::array<Colour, 3> ellipses;
    Face face;
};

inline constexpr std::array<ColourRow, 4> kColourRows{{
    {{Colour::Blue, Colour::Red, Colour::Green}, Face::Smiling},
    {{Colour::Green, Colour::Orange, Colour::Blue}, Face::Smiling},
    {{Colour::Red, Colour::Green, Colour::Blue}, Face::Smiling},
    {{Colour::Yellow, Colour::Orange, Colour::Blue}, Face::Frowning},
}};

// --- img_lv1 and img_lv2: fruit mixtures and the germ sign ----------------

enum class Fruit { Banana, Pear, Orange, Apple, Pineapple, Grapes, Strawberry };
inline constexpr std::array kAllFruits{Fruit::Banana,    Fruit::Pear,      Fruit::Orange,
                                       Fruit::Apple,     Fruit::Pineapple, Fruit::Grapes,
                                       Fruit::Strawberry};

enum class Sign {
    Germ,           // contaminated mixture
    GermCrossedOut, // clean mixture
};

template <std::size_t N> struct Mixture {
    std::array<Fruit, N> fruits;
    Sign sign;
};

// img_lv1: three fruits a row.
inline constexpr std::array<Mixture<3>, 5> kThreeFruitRows{{
    {{Fruit::Banana, Fruit::Pear, Fruit::Orange}, Sign::Germ},
    {{Fruit::Apple, Fruit::Pineapple, Fruit::Banana}, Sign::GermCrossedOut},
    {{Fruit::Pear, Fruit::Pineapple, Fruit::Orange}, Sign::Germ},
    {{Fruit::Pear, Fruit::Orange, Fruit::Apple}, Sign::Germ},
    {{Fruit::Apple, Fruit::Pineapple, Fruit::Orange}, Sign::GermCrossedOut},
}};

// img_lv2: four fruits a row.
inline constexpr std::array<Mixture<4>, 5> kFourFruitRows{{
    {{Fruit::Pineapple, Fruit::Banana, Fruit::Grapes, Fruit::Strawberry}, Sign::Germ},
    {{Fruit::Pear, Fruit::Apple, Fruit::Strawberry, Fruit::Grapes}, Sign::GermCrossedOut},
    {{Fruit::Strawberry, Fruit::Pear, Fruit::Banana, Fruit::Orange}, Sign::Germ},
    {{Fruit::Strawberry, Fruit::Apple, Fruit::Orange, Fruit::Banana}, Sign::Germ},
    {{Fruit::Apple, Fruit::Pineapple, Fruit::Banana, Fruit::Orange}, Sign::GermCrossedOut},
}};

// --- img_lv3: insect species found in each plot of land --------------------

struct Plot {
    std::array<char, 3> insects;
    bool destroyed; // "SIM" in the table, else "NAO"
};

inline constexpr std::array<Plot, 8> kPlots{{
    {{'A', 'B', 'C'}, true},
    {{'E', 'G', 'F'}, true},
    {{'C', 'L', 'M'}, false},
    {{'C', 'G', 'H'}, false},
    {{'K', 'C', 'N'}, false},
    {{'C', 'B', 'H'}, true},
    {{'A', 'I', 'B'}, true},
    {{'J', 'K', 'I'}, true},
}};

// Letters that stand far left of the table, on the line of one plot.
struct StrayLetter {
    char letter;
    std::size_t plot; // index into kPlots
    int x;            // left edge in the picture
};

inline constexpr std::array<StrayLetter, 2> kStrayLetters{{
    {'A', 1, 3},
    {'B', 1, 101},
}};

// --- img_lv4: photographs to pair up ---------------------------------------

enum class Photo {
    AppleOrchard,
    GreyTabbyCat,
    DesktopComputer,
    GreenCodeFace,
    CutApples,
    CatFoodBowl,
};

// What a photograph is about; a pair shares one subject.
enum class Subject { Apples, Cat, Computer };

constexpr Subject subjectOf(Photo photo) {
    switch (photo) {
    case Photo::AppleOrchard:
    case Photo::CutApples:
        return Subject::Apples;
    case Photo::GreyTabbyCat:
    case Photo::CatFoodBowl:
        return Subject::Cat;
    case Photo::DesktopComputer:
    case Photo::GreenCodeFace:
        return Subject::Computer;
    }
    return Subject::Apples;
}

struct LetteredPhoto {
    char letter;
    Photo photo;
};

// Left column, top to bottom, each beside its big letter.
inline constexpr std::array<LetteredPhoto, 3> kLetteredPhotos{{
    {'A', Photo::AppleOrchard},
    {'B', Photo::GreyTabbyCat},
    {'C', Photo::DesktopComputer},
}};

// Right column, top to bottom, each beside a big "?".
inline constexpr std::array<Photo, 3> kQuestionPhotos{
    Photo::GreenCodeFace,
    Photo::CutApples,
    Photo::CatFoodBowl,
};

} // namespace cinco::cases
