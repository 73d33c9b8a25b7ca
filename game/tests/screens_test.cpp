// screens_test.cpp: what the window shows at each level and on the game-over screen.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "play.h"

#include <array>

namespace cinco::testing {
namespace {

// Plays a fresh Table to a given level and compares the fake window with what that level must
// show: visible controls, captions, question and ticks. Rows of Screen and Verdict feed the
// parameterised tests, where playTo() makes the moves and the assertions then read the window.
// Plain tests take what rows cannot express: the order of the pictures, the first change of the
// score, the ticks left at game over and redraws that must do nothing. Question lengths are in
// characters, so UTF-8 continuation bytes (10xxxxxx) are not counted: "maçã" is 6 bytes but 4
// characters.
std::size_t codePoints(const std::string& utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8)
        n += (c & 0xC0) != 0x80;
    return n;
}

// `questionLength` counts characters, not bytes. It guards the literal itself: a question mangled
// the same way in the game and in its row would still compare equal, but would not have this
// length.
struct Screen {
    int level;
    const char* picture;
    bool buttons; // Button1 .. Button4
    bool button5;
    bool boxes; // CheckBox1 .. CheckBox5 and btnOk
    std::array<const char*, 5> buttonCaptions;
    std::array<const char*, 5> boxCaptions;
    const char* question;
    std::size_t questionLength;
};

// Captions are expected on hidden controls too: the buttons keep their fruit up to level 5
// although they show only at level 1 here, and game over keeps the box captions of level 4.
const Screen kScreens[] = {
    {1,
     "img_lv1",
     true,
     true,
     false,
     {"Banana", "Pera", "Laranja", "maçã", "Abacaxi"},
     {"Abacaxi", "Banana", "Uva", "Laranja", "Morango"},
     "Nível 1. Uma bacteria tem se espalhado por vitaminas vendidas em uma banca de sucos. Dada a "
     "seguinte combinação de frutas em cada vitamina, qual a fruta que está espalhando a bacteria?",
     184},
    {2,
     "img_lv2",
     false,
     false,
     true,
     {"Banana", "Pera", "Laranja", "maçã", "Abacaxi"},
     {"Abacaxi", "Banana", "Uva", "Laranja", "Morango"},
     "Nível 2. Uma nova praga se espalhou, dessa vez soubemos que não é uma única fruta, mas uma "
     "combinação que prolifera a bacteria qual a combinação em questão?",
     156},
    {3,
     "img_lv3",
     false,
     false,
     true,
     {"Banana", "Pera", "Laranja", "maçã", "Abacaxi"},
     {"A", "C", "D", "H", "Outra"},
     "Espécies de formigas, classificadas de \"A\" a \"N\", são responsáveis por destruir uma "
     "determinada planta. Pedaços de terra foram isolados de acordo com o tipo de formiga. Qual a "
     "espécie mais danosa para a plantação? ",
     214},
    {4,
     "img_lv4",
     false,
     false,
     true,
     {"Banana", "Pera", "Laranja", "maçã", "Abacaxi"},
     {"C, A, B", "C, B, A", "A, B, C", "B, A, C", "Não sei"},
     "Final... Sem pensar muito, associe as imagens. ",
     47},
    {5,
     "img_final",
     false,
     false,
     true,
     {"Banana", "Pera", "Laranja", "maçã", "Abacaxi"},
     {"C, A, B", "C, B, A", "A, B, C", "B, A, C", "Não sei"},
     "Game over ...                O verdadeiro jogo começa agora.",
     60},
};

// GoogleTest finds this by argument-dependent lookup and prints the level in a failure instead of
// the bytes of the row.
void PrintTo(const Screen& s, std::ostream* os) {
    *os << "level " << s.level;
}

class Screens : public ::testing::TestWithParam<Screen> {};

TEST_P(Screens, ShowTheLevelsPictureQuestionAndAnswerControls) {
    const Screen& s = GetParam();
    Table t;
    // With no mask, playTo() answers each puzzle wrong, so these screens are reached with a score
    // of 0.
    playTo(t, s.level);

    // These show at every level of the table. lbl_debug is left out on purpose: the comparison of
    // whole sets below then also proves that it stays hidden.
    std::set<std::string> visible{"lbl_problem", "Label2",   "lbl_score",
                                  "Panel1",      "btn_sair", s.picture};
    for (int i = 1; i <= 5; ++i) {
        const std::string n = std::to_string(i);
        if ((i < 5 && s.buttons) || (i == 5 && s.button5))
            visible.insert("Button" + n);
        if (s.boxes)
            visible.insert("CheckBox" + n);
        EXPECT_EQ(t.window["Button" + n].caption, s.buttonCaptions[i - 1]) << "Button" << n;
        EXPECT_EQ(t.window["CheckBox" + n].caption, s.boxCaptions[i - 1]) << "CheckBox" << n;
        // This holds at game over too, where ticks are not cleared, because the wrong answer to
        // puzzle 4 is btnOk with no box ticked.
        EXPECT_FALSE(t.window["CheckBox" + n].checked);
    }
    if (s.boxes)
        visible.insert("btnOk");
    // Exactly one picture among the visible controls, and nothing else stray.
    EXPECT_EQ(t.window.visibleControls(), visible);
    EXPECT_EQ(s.picture, kLevelPictures[s.level]);
    EXPECT_EQ(t.window["lbl_problem"].caption, s.question);
    EXPECT_EQ(codePoints(t.window["lbl_problem"].caption), s.questionLength);
    EXPECT_EQ(t.window["btnOk"].caption, "É isso!");
}

INSTANTIATE_TEST_SUITE_P(Levels, Screens, ::testing::ValuesIn(kScreens), [](const auto& info) {
    return "Level" + std::to_string(info.param.level);
});

TEST(Screens, EachPictureIsFollowedByTheNextLevels) {
    // The front ends decode the next picture ahead from this chain: it must be
    // the order in which the screens show them, starting from the first frame's.
    Table t;
    EXPECT_TRUE(t.window.visible(kLevelPictures[0]));
    std::string_view shown = kLevelPictures[0];
    for (int level = 1; level <= 5; ++level) {
        // Puzzles 1 and 3 are answered right and 0, 2 and 4 wrong, so the chain is checked after
        // both kinds of answer.
        answer(t, level % 2 == 0);
        shown = pictureAfter(shown);
        EXPECT_TRUE(t.window.visible(shown)) << "level " << level;
        // What a window holds there: the picture shown, and the next one.
        const std::array<std::string_view, 2> held{shown, pictureAfter(shown)};
        EXPECT_EQ(picturesHeld(level), held) << "level " << level;
    }
    // `shown` is now the game-over picture, the end of the chain. A name that is no picture has no
    // successor either.
    EXPECT_EQ(pictureAfter(shown), "");
    EXPECT_EQ(pictureAfter("lbl_score"), "");
    // The loop starts after the first answer, so level 0 is checked here; -1 and 6 lie just
    // outside the range and hold two empty names.
    EXPECT_EQ(picturesHeld(0), (std::array<std::string_view, 2>{"img_lv0", "img_lv1"}));
    for (int outside : {-1, 6})
        EXPECT_EQ(picturesHeld(outside), (std::array<std::string_view, 2>{})) << outside;
}

// "000" is the caption before play. A wrong first answer leaves the score at 0 but must still
// rewrite it as "0".
TEST(Screens, TheScoreDropsItsLeadingZerosAfterTheFirstAnswer) {
    for (bool right : {false, true}) {
        Table t;
        EXPECT_EQ(t.window["lbl_score"].caption, "000");
        answer(t, right);
        EXPECT_EQ(t.window["lbl_score"].caption, right ? "20" : "0");
    }
}

// The caption is the score, then any verdict after '\r'. Mask 0b10111 misses only puzzle 3: 20 +
// 30 + 50 + 1 = 101, with the line about the ants.
struct Verdict {
    int rightMask; // bit i: puzzle i answered right
    const char* scoreCaption;
};

void PrintTo(const Verdict& v, std::ostream* os) {
    *os << "right answers " << v.rightMask;
}

class Verdicts : public ::testing::TestWithParam<Verdict> {};

TEST_P(Verdicts, FollowTheFinalScoreOnLinesOfTheirOwn) {
    Table t;
    playTo(t, 5, GetParam().rightMask);
    EXPECT_EQ(t.window["lbl_score"].caption, GetParam().scoreCaption);
}

// A missed puzzle does not always bring a verdict: 0b11011 and 0b11110 show the bare score, and so
// does 0b10000, although puzzle 3 is wrong there too. When puzzle 4 is missed, its verdict appears
// with 190 points as well as with 0.
INSTANTIATE_TEST_SUITE_P(GameOver, Verdicts,
                         ::testing::Values(Verdict{0b11111, "191\rCongratulations!"},
                                           Verdict{0b10111, "101\rErrou a\rformiga"},
                                           Verdict{0b00000, "0\rErrou a\rmais fácil"},
                                           Verdict{0b01111, "190\rErrou a\rmais fácil"},
                                           Verdict{0b11011, "141"}, Verdict{0b11110, "171"},
                                           Verdict{0b10000, "1"}),
                         [](const auto& info) {
                             // The mask is written in decimal, so 0b10111 becomes "Mask23"; the
                             // names must differ within the suite.
                             return "Mask" + std::to_string(info.param.rightMask);
                         });

// Boxes 2 and 3 are a wrong answer to puzzle 4, which still ends the game. Between earlier puzzles
// the ticks are cleared; here they must survive.
TEST(Screens, GameOverKeepsTheBoxesAsTheLastPuzzleLeftThem) {
    Table t;
    playTo(t, 4);
    t.select(0b00110);
    t.game.btnOkClick();
    EXPECT_TRUE(t.window["CheckBox2"].checked);
    EXPECT_TRUE(t.window["CheckBox3"].checked);
    EXPECT_TRUE(t.window.visible("btnOk"));
}

TEST(Screens, RedrawingOutsideTheLevelsChangesNothing) {
    // Level 0 belongs with the outsiders: redrawing it leaves a new window as it is. The other two
    // counters are non-zero, so that writing them would be likely to show.
    for (int level : {-1, 0, 6}) {
        FakeWindow window;
        const auto screen = window.snapshot();
        updateLevel(Counters{level, 50, 3}, window);
        EXPECT_EQ(window.snapshot(), screen) << "level " << level;
    }
}

} // namespace
} // namespace cinco::testing
