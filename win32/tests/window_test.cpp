// window_test.cpp: the real Win32 window: its layout and scale, its controls, its pictures, every
// answer path beside the fake. SPDX-License-Identifier: GPL-2.0-or-later
#include "check.h"
#include "driver.h"
#include "form.h"
#include "image.h"
#include "placement.h"
#include "play.h"
#include "renditions.h"
#include "texts.h"
#include "widgets.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace wintest;
namespace form = cinco::form;

namespace {

// Prints a rectangle as corner and size, as form.h's rectangles are held: left 10, top 20, right
// 40, bottom 60 reads {10, 20, 30 x 40}.
std::ostream& operator<<(std::ostream& out, const RECT& r) {
    return out << "{" << r.left << ", " << r.top << ", " << r.right - r.left << " x "
               << r.bottom - r.top << "}";
}

// A control's rectangle in the window's client coordinates.
RECT clientRect(Driver& d, std::string_view name) {
    RECT r{};
    GetWindowRect(d.control(name), &r);
    // GetWindowRect answers in screen coordinates. The null source window stands for the screen,
    // and the rectangle is converted as its two corner points, hence the 2.
    MapWindowPoints(nullptr, d.form().handle(), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Every control of the window against the fake's record of it.
void compare(Driver& d, const cinco::testing::FakeWindow& fake, const std::string& when) {
    // The fake is the expected side throughout. Pictures and the panel are compared by visibility
    // alone, the other kinds by caption too, and check boxes also by their tick.
    for (const form::Control& c : form::kControls) {
        const Seen real = d.seen(c.name);
        const cinco::testing::ControlState& want = fake[c.name];
        CHECK(real.visible == want.visible, when << ": " << c.name << " visible " << real.visible);
        if (c.kind == form::Kind::Label || c.kind == form::Kind::Button ||
            c.kind == form::Kind::CheckBox)
            CHECK(real.caption == want.caption, when << ": " << c.name << " reads \""
                                                     << real.caption << "\", not \"" << want.caption
                                                     << "\"");
        if (c.kind == form::Kind::CheckBox)
            CHECK(real.checked == want.checked,
                  when << ": " << c.name << " ticked " << real.checked);
    }
}

} // namespace

TEST_CASE("layout: every control where form.h puts it, the rounded region, centred") {
    Driver d;
    HWND w = d.form().handle();
    wchar_t title[32]{};
    GetWindowTextW(w, title, 32);
    CHECK(utf8(title) == "Form1", utf8(title));
    // WS_CAPTION is made of two bits, the border and the dialog frame. Equality with WS_POPUP asks
    // for the popup bit and for both of those to be clear.
    CHECK((GetWindowLongW(w, GWL_STYLE) & (WS_POPUP | WS_CAPTION)) == WS_POPUP, "a bare popup");
    RECT client{};
    GetClientRect(w, &client);
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
    CHECK(client.right == form::kWidth && client.bottom == form::kHeight, client);

    for (const form::Control& c : form::kControls) {
        REQUIRE(d.control(c.name), "no window for " << c.name);
        const cinco::Rect want = form::windowRect(c);
        // The demands grow with the sizing: the corner for all, the width unless the label is
        // fitted to its text, the height only for a fixed control.
        const RECT got = clientRect(d, c.name);
        // A label fitted to its text keeps its corner; one that wraps keeps its width too.
        bool same = got.left == want.left && got.top == want.top;
        if (c.sizing != form::Sizing::FitText)
            same = same && got.right - got.left == want.width;
        if (c.sizing == form::Sizing::Fixed)
            same = same && got.bottom - got.top == want.height;
        CHECK(same, c.name << " at " << got << ", not {" << want.left << ", " << want.top << ", "
                           << want.width << " x " << want.height << "}");
    }

    // GetWindowRgn copies into a region that must already exist, so an empty one is made for it.
    // The copy belongs to the test, which deletes it below.
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    REQUIRE(GetWindowRgn(w, region) != ERROR, "the window has no region");
    struct Probe {
        int x, y;
        bool inside;
    };
    const int r = form::kCornerDiameter / 2, W = form::kWidth, H = form::kHeight;
    // The corners must be cut and the middles of the edges kept. The point r/2 + 4 lies r/2 - 4
    // from the centre of the corner's circle both ways, about 0.71 r - 5.7 in a straight line, and
    // so inside the radius r.
    const Probe probes[] = {
        {0, 0, false},
        {W - 1, 0, false},
        {0, H - 1, false},
        {W - 1, H - 1, false},
        {3, 3, false},
        {W - 4, H - 4, false},
        {r / 2 + 4, r / 2 + 4, true},
        {W / 2, 0, true},
        {0, H / 2, true},
        {W - 1, H / 2, true},
        {W / 2, H - 1, true},
        {r, 1, true},
        {W - r - 1, H - 2, true},
    };
    for (const Probe& p : probes)
        CHECK(bool(PtInRegion(region, p.x, p.y)) == p.inside,
              "(" << p.x << ", " << p.y << ") should be " << (p.inside ? "in" : "out"));
    RECT box{};
    GetRgnBox(region, &box);
    // The box must start exactly at 0, 0 but may reach one pixel past the window at the right and
    // bottom, where it cuts nothing off.
    CHECK(box.left == 0 && box.top == 0 && box.right >= W && box.right <= W + 1 &&
              box.bottom >= H && box.bottom <= H + 1,
          "region " << box);
    DeleteObject(region);

    RECT work{}, win{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    GetWindowRect(w, &win);
    // The left margin less the right one: 0 when centred. An odd number of spare pixels cannot be
    // halved, so 919 of them split as 459 and 460 and give 1 either way, which the check allows.
    const int dx = (win.left - work.left) - (work.right - win.right);
    const int dy = (win.top - work.top) - (work.bottom - win.bottom);
    CHECK(dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1, "window " << win << " in work area " << work);
}

namespace {

// How many pixels of `a` differ from `b`'s; every one where the sizes differ.
std::size_t pixelsApart(const Image& a, const Image& b) {
    // One more than the larger image holds, so the result is above 0 even if one image is empty.
    // Returning here also keeps the loop from reading past the end of the shorter image.
    if (a.width != b.width || a.height != b.height)
        return std::max(a.pixels.size(), b.pixels.size()) + 1;
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        n += a.pixels[i] != b.pixels[i];
    return n;
}

std::vector<HWND> childWindows(HWND parent) {
    std::vector<HWND> children;
    // Walks the direct children from the first sibling to the last, without going down into the
    // panel's own children.
    for (HWND w = GetWindow(parent, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
        children.push_back(w);
    return children;
}

std::string className(HWND w) {
    wchar_t name[64]{};
    GetClassNameW(w, name, 64);
    return utf8(name);
}

} // namespace

TEST_CASE("scale: at each resolution the window fits the work area, at the system's scale where "
          "it fits there, centred; the first picture pixel for pixel at 96 and 192 dpi") {
    Driver d;
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const cinco::Rect area{work.left, work.top, work.right - work.left, work.bottom - work.top};
    const std::string dir = CINCO_PICTURES_DIR;
    // The picture on screen at the start. No answer is given in this test, so it stays the one
    // shown at every resolution.
    HWND picture = d.control("img_lv0");
    // The virtual screen holds the window up to 192 dpi; at 288 it does not.
    for (const int dpi : {144, 192, 288, 120, 96}) {
        // The order goes up to 288 dpi and then down again, so the window must also shrink back
        // correctly after having been too large for the screen.
        changeDpi(d.form(), dpi);
        // Lets the messages that the change caused be handled before anything is measured or
        // captured.
        d.pump();
        const cinco::placement::Placement want = cinco::placement::place(area, dpi);
        // Two checks in one: the window is drawn at the scale the placement chose, and that scale
        // is the system's up to 192 dpi but a different one at 288. The second half relies on a
        // work area large enough for 192 dpi.
        CHECK(d.form().dpi() == want.dpi && (dpi == want.dpi) == (dpi <= 192),
              dpi << " dpi: drawn at " << d.form().dpi() << ", not " << want.dpi);
        RECT r{};
        GetWindowRect(d.form().handle(), &r);
        // Held against the computed frame and, on its own, against the work area, so a placement
        // that runs off the screen fails even if the window obeys it.
        CHECK(r.left == want.frame.left && r.top == want.frame.top &&
                  r.right == want.frame.right() && r.bottom == want.frame.bottom() &&
                  r.left >= work.left && r.top >= work.top && r.right <= work.right &&
                  r.bottom <= work.bottom,
              dpi << " dpi: the window at " << r << " in the work area " << work);
        const RECT sair = clientRect(d, "btn_sair");
        // The design is in pixels at 96 dpi, and MulDiv scales it with rounding: a right edge of
        // 500 becomes 625 at 120 dpi.
        CHECK(sair.right ==
                  MulDiv(form::windowRect(*form::find("btn_sair")).right(), d.form().dpi(), 96),
              dpi << " dpi: Sair at " << sair);
        CHECK(cinco::win32::isPictureReady(picture), dpi << " dpi: img_lv0 not drawn");
        // The renditions are compared at whole multiples of 96 dpi only, so 120 and 144 stop here.
        // The scale tested is the one drawn, not the one asked for.
        if (d.form().dpi() % 96 != 0)
            continue;
        // 96 dpi gives density 1, 192 dpi gives density 2.
        const int density = d.form().dpi() / 96;
        const Image rendition =
            readPng(windowsPath(dir + "/" + cinco::renditionFileName("img_lv0", density)));
        REQUIRE(rendition.width > 0, "cannot read img_lv0's rendition " << density);
        CHECK(pixelsApart(capture(picture), rendition) == 0,
              dpi << " dpi: on screen, " << pixelsApart(capture(picture), rendition)
                  << " pixels differ from the rendition");
    }
}

TEST_CASE("worded pictures: each picture with words shows its rendition in the language in use, "
          "pixel for pixel at 96 and 192 dpi") {
    // One game serves all the pictures and play goes only forward, so the list must name them in
    // the order in which the levels show them.
    Driver d;
    const std::string dir = CINCO_PICTURES_DIR;
    for (std::string_view name : cinco::kWordedPictures) {
        // Answers right until the picture is visible. The presses of a level are fetched once
        // before the first is made, so a level that changes during them does not alter the list.
        while (d.form().counters().lvl < 5 && !IsWindowVisible(d.control(name)))
            for (const std::string& press : cinco::testing::presses(d.form().counters().lvl, true))
                d.press(press);
        // Reached also when the game is over without the picture having been seen, and then the
        // test stops here.
        REQUIRE(IsWindowVisible(d.control(name)), name << " never shown");
        for (const int density : {1, 2}) {
            changeDpi(d.form(), 96 * density);
            d.pump();
            const std::string file =
                cinco::renditionFileName(name, density, cinco::text::language());
            const Image rendition = readPng(windowsPath(dir + "/" + file));
            REQUIRE(rendition.width > 0, "cannot read " << file);
            // Drawn from the window's top-left corner, at the rendition's size; only
            // what the panel leaves of the window is on screen.
            HWND w = d.control(name);
            RECT shown{}, panel{};
            GetWindowRect(w, &shown);
            // The panel's client rectangle starts at 0, 0, so it is moved to screen coordinates to
            // be measured against the picture's, which already is in them.
            GetClientRect(GetParent(w), &panel);
            MapWindowPoints(GetParent(w), nullptr, reinterpret_cast<POINT*>(&panel), 2);
            const Image screen = capture(w);
            // The part cut off by the panel's left and top edges is skipped: a picture that starts
            // 5 pixels left of the panel is compared from x = 5. One that starts inside gives a
            // negative number, and max makes it 0.
            const int left = std::max(0L, panel.left - shown.left);
            const int top = std::max(0L, panel.top - shown.top);
            std::size_t apart = 0, compared = 0;
            // Ends at the shorter of the two images, so neither is read outside its pixels.
            for (int y = top; y < std::min(rendition.height, screen.height); ++y)
                for (int x = left; x < std::min(rendition.width, screen.width); ++x) {
                    apart += screen.at(x, y) != rendition.at(x, y);
                    ++compared;
                }
            // No differing pixel proves little if few were compared. More than nine tenths of the
            // rendition must have been: for 100 x 100 pixels, over 9000.
            CHECK(apart == 0 && compared * 10 > std::size_t(rendition.width) * rendition.height * 9,
                  name << " at " << 96 * density << " dpi: " << apart << " of " << compared
                       << " pixels differ from " << file);
        }
        // Play towards the next picture goes on at 96 dpi, as it began.
        changeDpi(d.form(), 96);
    }
}

TEST_CASE("made once: every control a window of the system's BUTTON or STATIC or of the "
          "program's own, made with the window in the order the keyboard meets them; the icons "
          "set") {
    // Built but not shown: what is found here was made by the constructor and does not wait for
    // the first show or a later level.
    TForm1 form(GetModuleHandleW(nullptr));
    // Windows and assistive tools walk siblings in the order they are made.
    for (std::string_view parent : {form::kName, std::string_view("Panel1")}) {
        // Both orders are written out as a line of names, so that one comparison catches a missing
        // child as well as a misplaced one, and the message shows both.
        std::string want, got;
        for (const form::Control* c : form::children(parent))
            want += std::string(c->name) + " ";
        // The form's own children hang from its handle, the panel's from the panel's window. Each
        // handle is turned back into a name by asking the form for every control's window.
        for (HWND w : childWindows(parent == form::kName ? form.handle() : form.control(parent)))
            for (const form::Control& c : form::kControls)
                if (form.control(c.name) == w)
                    got += std::string(c.name) + " ";
        CHECK(got == want, parent << "'s children in the order " << got << ", not " << want);
    }
    for (const form::Control& c : form::kControls) {
        // Buttons and check boxes share the system class Button, so the style checked below is
        // what tells them apart.
        const std::string want = c.kind == form::Kind::Label     ? "Static"
                                 : c.kind == form::Kind::Panel   ? "CincoPanel"
                                 : c.kind == form::Kind::Picture ? "CincoPicture"
                                                                 : "Button";
        CHECK(className(form.control(c.name)) == want,
              c.name << " is a window of the class " << className(form.control(c.name)));
        // BS_TYPEMASK keeps the bits that hold the kind of button and drops the other styles,
        // which would spoil the equality.
        const LONG style = GetWindowLongW(form.control(c.name), GWL_STYLE);
        if (c.kind == form::Kind::CheckBox || c.kind == form::Kind::Button)
            CHECK((style & BS_TYPEMASK) ==
                      (c.kind == form::Kind::CheckBox ? BS_AUTOCHECKBOX : BS_PUSHBUTTON),
                  c.name << ": button style " << (style & BS_TYPEMASK));
        // Reads the control's own style bit. IsWindowVisible would also ask its parents, and as
        // the form has not been shown it would answer no for every control.
        CHECK(bool(style & WS_VISIBLE) == c.visible, c.name << " visible " << !c.visible);
    }
    // The system's buttons are those of the common controls 6 that the manifest asks
    // for, which alone measure their ideal size.
    SIZE ideal{};
    CHECK(SendMessageW(form.control("Button1"), BCM_GETIDEALSIZE, 0,
                       reinterpret_cast<LPARAM>(&ideal)),
          "Button1 is not a button of the common controls 6");
    for (WPARAM which : {ICON_BIG, ICON_SMALL})
        CHECK(SendMessageW(form.handle(), WM_GETICON, which, 0),
              "the window has no " << (which == ICON_BIG ? "big" : "small") << " icon");
}

TEST_CASE("pictures: each level's picture is ready before its answer, and the window holds two "
          "at most") {
    Driver d;
    // Counts over all the level pictures, so one that was not released after its level shows up as
    // a third.
    const auto readyCount = [&d] {
        int n = 0;
        for (std::string_view name : cinco::kLevelPictures)
            n += cinco::win32::isPictureReady(d.control(name));
        return n;
    };
    std::string_view shown = cinco::kLevelPictures[0];
    for (int lvl = 0; lvl < 5; ++lvl) {
        // The picture that follows must be ready while the present one is still shown, that is
        // before the answer which reveals it.
        const std::string_view next = cinco::pictureAfter(shown);
        CHECK(cinco::win32::isPictureReady(d.control(shown)), "level " << lvl << ": " << shown);
        CHECK(cinco::win32::isPictureReady(d.control(next)),
              "level " << lvl << ": " << next << " not made ahead");
        CHECK(readyCount() == 2, "level " << lvl << ": " << readyCount() << " pictures held");
        // Right at levels 0, 2 and 4, wrong at 1 and 3, so that the pictures are tried after both
        // kinds of answer.
        d.answer(lvl, lvl % 2 == 0);
        CHECK(IsWindowVisible(d.control(next)), "level " << lvl + 1 << ": " << next << " hidden");
        // The picture made ahead is now the one shown. As the next round again expects exactly
        // two, the one before it must have been let go.
        shown = next;
    }
    CHECK(cinco::win32::isPictureReady(d.control(shown)), "game over: " << shown);
    // No picture follows the last one, so it is the only one held.
    CHECK(readyCount() == 1, "game over: " << readyCount() << " pictures held");
}

TEST_CASE("paths: all 32 right/wrong answers: the window shows what the fake records after every "
          "answer") {
    // Each bit of path is one level's answer, 1 for right, and five levels give 32 paths. Path 5,
    // binary 00101, is right at levels 0 and 2 and wrong at 1, 3 and 4.
    for (int path = 0; path < 32; ++path) {
        // A new window and a new fake for each path, so that no tick, score or caption is carried
        // over from the path before.
        Driver d;
        cinco::testing::Table fake;
        compare(d, fake.window, "path " + std::to_string(path) + ", start");
        for (int lvl = 0; lvl < 5; ++lvl) {
            const bool right = path & (1 << lvl);
            // The same answer goes to the real window and then to the fake, and both must have had
            // it before they are compared.
            d.answer(lvl, right);
            cinco::testing::answer(fake, right);
            compare(d, fake.window,
                    "path " + std::to_string(path) + ", level " + std::to_string(lvl));
        }
        // Level 5 is reached on all paths, as a wrong answer moves the game on too. The score is
        // checked here as a number, beside its caption in compare.
        CHECK(d.form().counters().lvl == 5 && d.form().counters().score == fake.counters().score,
              "path " << path << ": score " << d.form().counters().score);
        // The end of the questions must leave the window open, even after five wrong answers.
        CHECK(!d.ended(), "path " << path << ": the game ended by itself");
    }
}
