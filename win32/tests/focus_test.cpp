// focus_test.cpp: the Win32 window's focus mark: round a box's caption after Tab, never after a
// click, never on a button. SPDX-License-Identifier: GPL-2.0-or-later
#include "check.h"
#include "driver.h"
#include "focus_ink.h"
#include "form.h"
#include "image.h"
#include "text.h"

#include <cstdio>

using namespace wintest;
using cinco::testing::Ink;
namespace form = cinco::form;

namespace {

auto pixels(const Image& image) {
    return [&image](int x, int y) { return image.at(x, y); };
}

Ink inkOf(const Image& image, std::uint32_t rgb, int rim) {
    return cinco::testing::inkOf(image.width, image.height, pixels(image), rgb, rim);
}

std::ostream& operator<<(std::ostream& out, const cinco::Rect& r) {
    return out << "(" << r.left << ", " << r.top << ") " << r.width << " x " << r.height;
}

// A box's caption as GDI measures it in the box's own font: its extent, at the theme's
// gap after the square, centred in height as DrawText centres a line.
cinco::Rect captionText(HWND box, int dpi) {
    const std::wstring caption = cinco::win32::windowText(box);
    HDC dc = GetDC(box);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(box, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, caption.data(), int(caption.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(box, dc);
    RECT r{};
    GetClientRect(box, &r);
    const int left = MulDiv(form::kCheckBoxSide, dpi, 96) + MulDiv(form::kCheckBoxGap, dpi, 96);
    return {left, r.bottom / 2 - size.cy / 2, size.cx, size.cy};
}

// A click at the blank right end of a control, as a player ticks a box.
void clickRightEnd(Driver& d, std::string_view name) {
    RECT r{};
    GetWindowRect(d.control(name), &r);
    MapWindowPoints(nullptr, d.form().handle(), reinterpret_cast<POINT*>(&r), 2);
    d.clickAt(r.right - 3, (r.top + r.bottom) / 2);
}

} // namespace

TEST_CASE("focus mark: none before Tab; after it a dotted ring round a box's caption where "
          "focusMark puts it, at 96 and 192 dpi; none after a click, none on a button") {
    const form::Colours& theme = form::kCyanNight;
    const std::uint32_t ink = theme.*form::kFocusInk;
    for (const int dpi : {96, 192}) {
        Driver d;
        changeDpi(d.form(), dpi);
        d.pump();
        REQUIRE(d.form().dpi() == dpi, "drawn at " << d.form().dpi() << " dpi, not " << dpi);
        d.press("Button3");
        d.press("Button2");
        REQUIRE(d.form().counters().lvl == 2, "at level " << d.form().counters().lvl);
        const int rim = MulDiv(form::kFrameWidth, dpi, 96);

        // At first the mark is hidden: a box pressed as assistive tools press it takes
        // the focus without one.
        d.press("CheckBox1");
        const int early = inkOf(capture(d.control("CheckBox1")), ink, rim).count;
        CHECK(d.focused() == "CheckBox1" && early == 0, dpi << " dpi: before any Tab, "
                                                            << d.focused() << " focused, with "
                                                            << early << " pixels of the mark");
        d.press("CheckBox1"); // its tick off again

        // A short caption and a long one: the ink is a dotted ring whose outermost
        // pixels are the mark the rule gives round the caption's text.
        for (const char* name : {"CheckBox3", "CheckBox5"}) {
            REQUIRE(d.tabTo(name), "Tab never reaches " << name);
            HWND box = d.control(name);
            const Image shot = capture(box);
            const cinco::Rect text = captionText(box, dpi);
            const cinco::Rect mark =
                form::focusMark(text, {0, 0, shot.width, shot.height}, dpi / 96.0);
            const Ink found = inkOf(shot, ink, rim);
            std::printf("  %d dpi, %s \"%s\": the mark's ink in %d pixels round (%d, %d) %d x %d\n",
                        dpi, name, utf8(cinco::win32::windowText(box)).c_str(), found.count,
                        found.box.left, found.box.top, found.box.width, found.box.height);
            CHECK(found.box == mark, dpi << " dpi, " << name << ": the mark's ink round "
                                         << found.box << ", not " << mark);
            CHECK(found.offRim == 0, dpi << " dpi, " << name << ": " << found.offRim
                                         << " pixels of the mark's ink off its rim");
            const int ring = 2 * (mark.width + mark.height) * rim;
            CHECK(found.count > ring / 3 && found.count < ring * 2 / 3,
                  dpi << " dpi, " << name << ": " << found.count << " pixels of " << ring
                      << " dotted");
            const cinco::Rect caption =
                cinco::testing::inkInside(found.box, rim, pixels(shot), theme.face);
            CHECK(caption.width > 0 && cinco::testing::contains(text, caption),
                  dpi << " dpi, " << name << ": the caption's pixels in " << caption
                      << ", outside its text " << text);
        }

        // A click on another box, and one on the marked box itself: each takes the
        // focus, or keeps it, with no mark, and the marked box loses its mark.
        for (const char* name : {"CheckBox2", "CheckBox3"}) {
            REQUIRE(d.tabTo("CheckBox3"), "Tab never reaches CheckBox3");
            CHECK(inkOf(capture(d.control("CheckBox3")), ink, rim).count > 0,
                  dpi << " dpi: CheckBox3 unmarked after Tab");
            clickRightEnd(d, name);
            CHECK(d.focused() == name && d.seen(name).checked,
                  dpi << " dpi: after a click on " << name << ", " << d.focused() << " focused");
            for (const char* seen : {name, "CheckBox3"}) {
                const int left = inkOf(capture(d.control(seen)), ink, rim).count;
                CHECK(left == 0, dpi << " dpi: after a click on " << name << ", " << seen << " has "
                                     << left << " pixels of the mark");
            }
            d.press(name); // its tick off again
        }

        // A button the keyboard focused is in its focused face, and inside its frame
        // holds nothing but that face and its caption: every pixel a blend of the two.
        REQUIRE(d.tabTo("btnOk"), "Tab never reaches btnOk");
        const Image button = capture(d.control("btnOk"));
        const std::uint32_t face = theme.*form::buttonLook(form::ButtonState::Focused).face,
                            text = theme.*form::buttonLook(form::ButtonState::Focused).text;
        const int in = MulDiv(form::kFrameWidth + form::kButtonCornerRadius, dpi, 96);
        CHECK(button.at(in, button.height / 2) == face,
              dpi << " dpi: btnOk's face " << form::hex(button.at(in, button.height / 2)));
        double worst = 0;
        for (int y = rim; y < button.height - rim; ++y)
            for (int x = in; x < button.width - in; ++x)
                worst = std::max(worst, cinco::testing::offBlend(button.at(x, y), face, text));
        std::printf("  %d dpi, btnOk focused by Tab: its pixels at most %.1f of 255 off its face "
                    "and caption\n",
                    dpi, worst);
        // Measured 0.0 at 96 dpi and 0.5 at 192: GDI's caption, crisp or smoothed.
        CHECK(worst < 2,
              dpi << " dpi: btnOk has a pixel " << worst << " of 255 off its face and caption");
    }
}
