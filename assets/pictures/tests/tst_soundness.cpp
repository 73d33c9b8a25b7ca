// Tests that every puzzle picture, read case by case, has exactly one answer
// and that it is the answer the game rewards.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "answers.h"
#include "cases.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace C = cinco::cases;

namespace {

using cinco::kBoxWeights;

// The answer controls of each level in the order the window shows them, and
// what the rules reward: a button's index from 0, or a box selection's sum.
constexpr std::array kLevel0Buttons{C::Colour::Blue, C::Colour::Red, C::Colour::Green,
                                    C::Colour::Orange};
constexpr int kLevel0Rewarded = cinco::kButtonLevels[0].rightButton - 1;
constexpr std::array kLevel1Buttons{C::Fruit::Banana, C::Fruit::Pear, C::Fruit::Orange,
                                    C::Fruit::Apple, C::Fruit::Pineapple};
constexpr int kLevel1Rewarded = cinco::kButtonLevels[1].rightButton - 1;
constexpr std::array kLevel2Boxes{C::Fruit::Pineapple, C::Fruit::Banana, C::Fruit::Grapes,
                                  C::Fruit::Orange, C::Fruit::Strawberry};
constexpr int kLevel2Rewarded = cinco::kBoxTargets[0];
constexpr std::array kLevel3Boxes{'A', 'C', 'D', 'H'}; // the fifth box is "Outra"
constexpr int kLevel3Rewarded = cinco::kBoxTargets[1];
const std::array<std::string, 5> kLevel4Boxes{"C, A, B", "C, B, A", "A, B, C", "B, A, C",
                                              "Não sei"};
constexpr int kLevel4Rewarded = cinco::kBoxTargets[2];

template <typename Range, typename T> bool has(const Range& range, const T& value) {
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

template <typename Range, typename T> int indexOf(const Range& range, const T& value) {
    const auto it = std::find(std::begin(range), std::end(range), value);
    return it == std::end(range) ? -1 : int(it - std::begin(range));
}

// Sets of `size` fruits that lie whole in every contaminated mixture and in
// no clean one.
template <std::size_t N, std::size_t Rows>
std::vector<std::set<C::Fruit>> explainingFruitSets(const std::array<C::Mixture<N>, Rows>& rows,
                                                    std::size_t size) {
    std::vector<std::set<C::Fruit>> found;
    const unsigned count = unsigned(C::kAllFruits.size());
    for (unsigned bits = 1; bits < (1u << count); ++bits) {
        std::set<C::Fruit> subset;
        for (unsigned i = 0; i < count; ++i) {
            if (bits & (1u << i))
                subset.insert(C::kAllFruits[i]);
        }
        if (subset.size() != size)
            continue;
        bool explains = true;
        for (const C::Mixture<N>& row : rows) {
            const bool whole = std::all_of(subset.begin(), subset.end(),
                                           [&](C::Fruit f) { return has(row.fruits, f); });
            if (whole != (row.sign == C::Sign::Germ))
                explains = false;
        }
        if (explains)
            found.push_back(subset);
    }
    return found;
}

} // namespace

class SoundnessTest : public QObject {
    Q_OBJECT

private slots:
    void colours() {
        // The colour in every smiling row and in no frowning one.
        std::vector<C::Colour> explaining;
        for (C::Colour colour : C::kAllColours) {
            bool explains = true;
            for (const C::ColourRow& row : C::kColourRows) {
                if (has(row.ellipses, colour) != (row.face == C::Face::Smiling))
                    explains = false;
            }
            if (explains)
                explaining.push_back(colour);
        }
        QCOMPARE(explaining.size(), 1u);
        QCOMPARE(indexOf(kLevel0Buttons, explaining.front()), kLevel0Rewarded);
    }

    void singleFruit() {
        const auto explaining = explainingFruitSets(C::kThreeFruitRows, 1);
        QCOMPARE(explaining.size(), 1u);
        QCOMPARE(indexOf(kLevel1Buttons, *explaining.front().begin()), kLevel1Rewarded);
    }

    void fruitPair() {
        // No single fruit explains the germs (each alone also turns up in a
        // clean mixture); exactly one pair does.
        QVERIFY(explainingFruitSets(C::kFourFruitRows, 1).empty());
        const auto explaining = explainingFruitSets(C::kFourFruitRows, 2);
        QCOMPARE(explaining.size(), 1u);
        int sum = 0;
        for (C::Fruit fruit : explaining.front()) {
            const int box = indexOf(kLevel2Boxes, fruit);
            QVERIFY2(box >= 0, "the pair must be among the boxes");
            sum += kBoxWeights[box];
        }
        QCOMPARE(sum, kLevel2Rewarded);
    }

    void mostHarmfulInsect_data() {
        QTest::addColumn<bool>("countStrayLetters");
        QTest::newRow("table only") << false;
        QTest::newRow("stray letters read as part of their row") << true;
    }

    void mostHarmfulInsect() {
        QFETCH(bool, countStrayLetters);
        std::map<char, int> destroyed, spared;
        for (std::size_t i = 0; i < C::kPlots.size(); ++i) {
            std::vector<char> species(C::kPlots[i].insects.begin(), C::kPlots[i].insects.end());
            if (countStrayLetters) {
                for (const C::StrayLetter& stray : C::kStrayLetters) {
                    if (stray.plot == i && !has(species, stray.letter))
                        species.push_back(stray.letter);
                }
            }
            for (char s : species)
                ++(C::kPlots[i].destroyed ? destroyed : spared)[s];
        }
        // Found only where the plant was destroyed, and there most often.
        int most = 0;
        std::vector<char> worst;
        for (const auto& [species, count] : destroyed) {
            if (spared.count(species))
                continue;
            if (count > most)
                worst.clear();
            if (count >= most) {
                most = count;
                worst.push_back(species);
            }
        }
        QCOMPARE(worst.size(), 1u);
        const int box = has(kLevel3Boxes, worst.front()) ? indexOf(kLevel3Boxes, worst.front()) : 4;
        QCOMPARE(kBoxWeights[box], kLevel3Rewarded);
    }

    void photoPairs() {
        // Each photograph on the right shares its subject with exactly one on
        // the left, and no two share the same one.
        std::string answer;
        std::set<char> used;
        for (C::Photo question : C::kQuestionPhotos) {
            int matches = 0;
            char letter = 0;
            for (const C::LetteredPhoto& lettered : C::kLetteredPhotos) {
                if (C::subjectOf(lettered.photo) == C::subjectOf(question)) {
                    ++matches;
                    letter = lettered.letter;
                }
            }
            QCOMPARE(matches, 1);
            QVERIFY(used.insert(letter).second);
            answer += answer.empty() ? "" : ", ";
            answer += letter;
        }
        const int box = indexOf(kLevel4Boxes, answer);
        QVERIFY2(box >= 0, answer.c_str());
        QCOMPARE(kBoxWeights[box], kLevel4Rewarded);
    }
};

QTEST_GUILESS_MAIN(SoundnessTest)
#include "tst_soundness.moc"
