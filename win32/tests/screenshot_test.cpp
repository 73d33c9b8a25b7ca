// screenshot_test.cpp: every level of a winning game captured from the screen and set beside the Qt
// window's. SPDX-License-Identifier: GPL-2.0-or-later
#include "check.h"
#include "driver.h"
#include "form.h"
#include "image.h"
#include "oracle.h"
#include "texts.h"

#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

using namespace wintest;
using cinco::oracle::Oracle;
namespace form = cinco::form;

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Inside the window's rounded corners.
bool inWindow(int x, int y) {
    const int r = form::kCornerDiameter / 2, W = form::kWidth, H = form::kHeight;
    const int cx = x < r ? r : x >= W - r ? W - r - 1 : x;
    const int cy = y < r ? r : y >= H - r ? H - r - 1 : y;
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= (r - 1) * (r - 1);
}

struct Difference {
    double mean = 0;         // of 255, every channel of every pixel
    double changedShare = 0; // pixels off by more than 48 in a channel
};

Difference difference(const Image& a, const Image& b, cinco::Rect area) {
    Difference d;
    long long sum = 0, changed = 0, n = 0;
    for (int y = area.top; y < area.bottom(); ++y)
        for (int x = area.left; x < area.right(); ++x) {
            if (!inWindow(x, y))
                continue;
            const std::uint32_t p = a.at(x, y), q = b.at(x, y);
            for (int s : {0, 8, 16})
                sum += std::abs(int((p >> s) & 0xFF) - int((q >> s) & 0xFF));
            changed += channelDistance(p, q) > 48;
            ++n;
        }
    if (n) {
        d.mean = double(sum) / double(n * 3);
        d.changedShare = double(changed) / double(n);
    }
    return d;
}

// The mean difference of the grey of 10 x 10 blocks: blind to a text's anti-aliasing
// and to a shift of a pixel, not to another face, size or line breaks.
double blockDifference(const Image& a, const Image& b, cinco::Rect area) {
    const auto grey = [](std::uint32_t p) {
        return (((p >> 16) & 0xFF) * 3 + ((p >> 8) & 0xFF) * 6 + (p & 0xFF)) / 10.0;
    };
    double sum = 0;
    int blocks = 0;
    for (int y0 = area.top; y0 + 10 <= area.bottom(); y0 += 10)
        for (int x0 = area.left; x0 + 10 <= area.right(); x0 += 10) {
            double d = 0;
            for (int y = y0; y < y0 + 10; ++y)
                for (int x = x0; x < x0 + 10; ++x)
                    d += grey(a.at(x, y)) - grey(b.at(x, y));
            sum += std::abs(d) / 100;
            ++blocks;
        }
    return blocks ? sum / blocks : 0;
}

// The colour most pixels of an area have.
std::uint32_t commonest(const Image& img, cinco::Rect area) {
    std::map<std::uint32_t, int> count;
    for (int y = area.top; y < area.bottom(); ++y)
        for (int x = area.left; x < area.right(); ++x)
            ++count[img.at(x, y)];
    std::uint32_t best = 0;
    int most = 0;
    for (auto [colour, n] : count)
        if (n > most)
            most = n, best = colour;
    return best;
}

// The colour of the area's pixel farthest from the window's face: the text's own.
std::uint32_t ink(const Image& img, cinco::Rect area) {
    std::uint32_t best = form::kCyanNight.face;
    int most = 0;
    for (int y = area.top; y < area.bottom(); ++y)
        for (int x = area.left; x < area.right(); ++x) {
            int d = 0;
            for (int s : {0, 8, 16})
                d += std::abs(int((img.at(x, y) >> s) & 0xFF) -
                              int((form::kCyanNight.face >> s) & 0xFF));
            if (d > most)
                most = d, best = img.at(x, y);
        }
    return best;
}

cinco::Rect inset(cinco::Rect r, int by) {
    return {r.left + by, r.top + by, r.width - 2 * by, r.height - 2 * by};
}

std::string hex(std::uint32_t c) {
    return form::hex(c);
}

// A part of the window compared on its own, so that a fault in a small part is not
// lost in the whole: each control shown, the box of each check box, each corner.
struct Part {
    std::string name;
    cinco::Rect rect;
    double limit; // the mean difference it may have, of 255
};

// What each control may differ by, of 255 on average: a little over the most it differs
// by from the Qt window's in a winning game (measured, beside it), well under what a
// fault in it makes. Labels: Wine's faces against Qt's; pictures: pixel for pixel;
// check boxes: the tick drawn heavier (a box a click focused shows no focus mark in
// either window).
// clang-format off
const std::map<std::string_view, double> kControlLimits{
    {"lbl_problem", 16},  // 14.4
    {"Label2", 10},       // 9.2
    {"lbl_score", 32},    // 29.0
    {"Button1", 7},       // 6.0
    {"Button2", 8},       // 7.2
    {"Button3", 7},       // 6.1
    {"Button4", 6.5},     // 5.8
    {"Button5", 7.5},     // 6.6
    {"btn_sair", 7},      // 6.4
    {"btnOk", 10},        // 9.2
    {"CheckBox1", 25},    // 22.5
    {"CheckBox2", 30.5},  // 27.8
    {"CheckBox3", 18},    // 16.1
    {"CheckBox4", 24.5},  // 22.0
    {"CheckBox5", 34},    // 31.1
};
// clang-format on
// In English, where a caption differs by more: GDI's hinted widths set "That's it!"
// and "Quit" a pixel or two left of where Qt centres them.
const std::map<std::string_view, double> kEnglishLimits{
    {"btnOk", 13},     // 12.1
    {"btn_sair", 7.5}, // 7.06
};
constexpr double kPictureLimit = 1; // every picture: 0 measured
constexpr double kCornerLimit = 1;  // the 16 px square at each corner, inside: 0 measured

// How many pixels of a check box's square are dark: its tick's, 0 without one.
int tickPixels(const Image& img, cinco::Rect box) {
    const cinco::Rect square{box.left + 1, box.top + (box.height - 13) / 2 + 1, 11, 11};
    int dark = 0;
    for (int y = square.top; y < square.bottom(); ++y)
        for (int x = square.left; x < square.right(); ++x)
            dark += channelDistance(img.at(x, y), 0x000000) < 128;
    return dark;
}

// How many pixels of a check box's caption, right of its square, are drawn in the
// text's colour, or near it: not the focus's dotted frame, a dark blue.
int captionPixels(const Image& img, cinco::Rect box) {
    int inked = 0;
    for (int y = box.top; y < box.bottom(); ++y)
        for (int x = box.left + form::kCheckBoxSide + form::kCheckBoxGap; x < box.right(); ++x)
            inked += channelDistance(img.at(x, y), form::kCyanNight.text) < 72;
    return inked;
}

// How many pixels inside a button's frame stand out from its face: its caption's.
int buttonInk(const Image& img, cinco::Rect button) {
    const cinco::Rect inside = inset(button, 3);
    const std::uint32_t face = commonest(img, inside);
    int inked = 0;
    for (int y = inside.top; y < inside.bottom(); ++y)
        for (int x = inside.left; x < inside.right(); ++x)
            inked += channelDistance(img.at(x, y), face) > 96;
    return inked;
}

// Whether the rules show a control at this point of the game: not what the window
// shows, which is what is checked.
bool shownByRules(const form::Control& c, const Oracle& o) {
    const std::string name(c.name);
    if (c.kind == form::Kind::Picture)
        return name == o.picture();
    if (c.kind == form::Kind::Button || c.kind == form::Kind::CheckBox)
        return o.shown(name);
    return c.visible;
}

// `skip`: a control left out, or "".
std::vector<Part> partsOf(Driver& d, const Oracle& o, std::string_view skip) {
    std::vector<Part> parts;
    for (const form::Control& c : form::kControls) {
        if (!shownByRules(c, o) || c.name == skip)
            continue;
        // A label's rectangle is as the window sizes it to its text.
        RECT r;
        GetWindowRect(d.control(c.name), &r);
        MapWindowPoints(nullptr, d.form().handle(), reinterpret_cast<POINT*>(&r), 2);
        const cinco::Rect shown{r.left, r.top, r.right - r.left, r.bottom - r.top};
        const bool english = cinco::text::language() == "en" && kEnglishLimits.count(c.name);
        if (c.kind != form::Kind::Panel)
            parts.push_back({std::string(c.name), shown,
                             c.kind == form::Kind::Picture ? kPictureLimit
                             : english                     ? kEnglishLimits.at(c.name)
                                                           : kControlLimits.at(c.name)});
    }
    constexpr int side = 16;
    for (int x : {0, form::kWidth - side})
        for (int y : {0, form::kHeight - side})
            parts.push_back({"the corner at " + std::to_string(x) + "," + std::to_string(y),
                             {x, y, side, side},
                             kCornerLimit});
    return parts;
}

} // namespace

TEST_CASE("screenshots: every level of a winning game looks like the Qt window's") {
    const std::string reference = env("CINCO_WIN32_REFERENCE"), out = env("CINCO_WIN32_SHOTS");
    REQUIRE(!reference.empty() && !out.empty(),
            "CINCO_WIN32_REFERENCE and CINCO_WIN32_SHOTS name the folders");
    Driver d;
    Oracle o;
    // The winning game, each level shot at the moment tools/screenshots shoots the Qt
    // window: the boxes of a level ticked before its shot.
    const char* steps[] = {"shot",      "Button3",   "shot",  "Button2",   "CheckBox2",
                           "CheckBox5", "shot",      "btnOk", "CheckBox5", "shot",
                           "btnOk",     "CheckBox1", "shot",  "btnOk",     "shot"};
    const cinco::Rect whole{0, 0, form::kWidth, form::kHeight};
    // In the game's own language every level; in another, the screens the Qt window's
    // are shot in there (tools/screenshots): the insect table and the game over,
    // "level3-en.png" beside "windows-level3-en.png".
    const bool own = cinco::text::language() == cinco::text::kOwnLanguage;
    std::string suffix;
    if (!own)
        suffix.append("-").append(cinco::text::language());
    int level = 0;
    for (std::string_view step : steps) {
        if (step != "shot") {
            const cinco::Rect r = *form::windowRect(step);
            d.clickAt(r.centreX(), r.centreY());
            o.press(std::string(step));
            continue;
        }
        if (!own && level != 3 && level != 5) {
            ++level;
            continue;
        }
        // As the Qt shots are taken: the pointer out of the way, every change painted.
        SetCursorPos(0, 0);
        d.pump(300);
        const Image shot = capture(d.form().handle());
        const std::string name = "/windows-level" + std::to_string(level) + suffix + ".png";
        CHECK(writePng(shot, windowsPath(out + name)), "cannot write " << out << name);
        const Image qt =
            readPng(windowsPath(reference + "/level" + std::to_string(level) + suffix + ".png"));
        REQUIRE(qt.width == form::kWidth && qt.height == form::kHeight,
                "cannot read the Qt window's level " << level);
        REQUIRE(shot.width == form::kWidth && shot.height == form::kHeight,
                "captured " << shot.width);

        const Difference all = difference(shot, qt, whole);
        std::printf("  level %d: mean difference %.2f of 255, %.1f %% of pixels changed\n", level,
                    all.mean, 100 * all.changedShare);
        // Measured at most 2.50 and 1.9 %: the faces' anti-aliasing, the heavier tick.
        CHECK(all.mean < 3 && all.changedShare < 0.025, "level " << level << " differs: mean "
                                                                 << all.mean << ", changed "
                                                                 << all.changedShare);
        // The Qt window's first screen is shot before it is first clicked, and so
        // before it is active: its focused control is not drawn as focused there.
        for (const Part& part : partsOf(d, o, level == 0 ? d.focused() : "")) {
            const double mean = difference(shot, qt, part.rect).mean;
            CHECK(mean <= part.limit, "level " << level << ": " << part.name << " differs by "
                                               << mean << " of 255 on average");
        }
        // Each box shows a tick where the rules have one, as the Qt window's does.
        for (const form::Control& c : form::kControls)
            if (c.kind == form::Kind::CheckBox && shownByRules(c, o)) {
                const cinco::Rect box = form::windowRect(c);
                const bool ticked = o.isTicked(c.name);
                const int ours = tickPixels(shot, box), theirs = tickPixels(qt, box);
                CHECK((ours >= 5) == ticked && (theirs >= 5) == ticked,
                      "level " << level << ": " << c.name << (ticked ? " ticked" : " clear")
                               << ", with " << ours << " dark pixels, the Qt window's " << theirs);
                // And its caption, in about as many pixels of the text's colour: GDI's
                // text is crisper than Qt's, measured 1.0 to 1.7 times as many.
                const int ink = captionPixels(shot, box), qtInk = captionPixels(qt, box);
                CHECK(ink >= qtInk * 8 / 10 && ink <= qtInk * 2,
                      "level " << level << ": " << c.name << "'s caption in " << ink
                               << " pixels of the text's colour, the Qt window's in " << qtInk);
            }

        // Each button's caption, in about as many pixels that stand out from its face
        // as the Qt window's: GDI's hinted text measured 0.86 to 1.03 times as many. A
        // caption left out is nearly lost in the mean difference above.
        for (const form::Control& c : form::kControls)
            if (c.kind == form::Kind::Button && shownByRules(c, o)) {
                const int ours = buttonInk(shot, form::windowRect(c)),
                          theirs = buttonInk(qt, form::windowRect(c));
                CHECK(ours * 100 >= theirs * 80 && ours * 100 <= theirs * 115,
                      "level " << level << ": " << c.name << "'s caption in " << ours
                               << " pixels apart from its face, the Qt window's in " << theirs);
            }

        // The question in the serif face, at its size, with its line breaks: another
        // face (a sans one is wider) moves whole words.
        const double question = blockDifference(shot, qt, *form::windowRect("lbl_problem"));
        CHECK(question < 7, "level " << level
                                     << ": the question is not laid out as in the Qt window"
                                     << " (blocks differ by " << question << " of 255)");
        // The window's face, the score's teal.
        CHECK(channelDistance(shot.at(8, 320), form::kCyanNight.face) <= 6,
              "level " << level << ": the window's face is " << hex(shot.at(8, 320)));
        if (level > 0 && level < 5) {
            const std::uint32_t score = ink(shot, *form::windowRect("lbl_score"));
            // Measured 0; the teal before this one, #008080, is 18 away.
            CHECK(channelDistance(score, form::kCyanNight.score) <= 4,
                  "level " << level << ": the score is drawn in " << hex(score));
        }
        if (level == 0) {
            const std::uint32_t face = commonest(shot, inset(*form::windowRect("Button1"), 3));
            CHECK(channelDistance(face, form::kCyanNight.button) <= 8,
                  "a button at rest is " << hex(face) << ", not " << hex(form::kCyanNight.button));
        }
        ++level;
    }
    CHECK(d.form().counters().score == 191,
          "the winning game scored " << d.form().counters().score);
}
