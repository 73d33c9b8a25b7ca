// captions_test.cpp: every caption of every path, in the language in use, fits its control at 96
// and 192 dpi, measured in its face as the window draws it. SPDX-License-Identifier:
// GPL-2.0-or-later
#include "check.h"
#include "form.h"
#include "gdi.h"
#include "play.h"
#include "text.h"
#include "text_layout.h"
#include "texts.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace form = cinco::form;

namespace {

// Every caption each control shows on some path of right and wrong answers, as the
// rules give them (lines broken by "\r").
std::map<std::string_view, std::set<std::string>> everyCaption() {
    // The keys view the names in form::kControls, and each set keeps a caption once however many
    // paths show it.
    std::map<std::string_view, std::set<std::string>> shown;
    // Five answers, each right or wrong, make 2^5 = 32 paths. Bit lvl of path is what answer()
    // gets at level lvl: path 5 (binary 00101) has it set at levels 0 and 2 only.
    for (int path = 0; path < 32; ++path) {
        cinco::testing::Table fake;
        for (int lvl = 0;; ++lvl) {
            for (const form::Control& c : form::kControls)
                shown[c.name].insert(fake.window[c.name].caption);
            // Leaving between recording and answering gives six recordings for five answers, so
            // the captions after the last answer are kept too.
            if (lvl == 5)
                break;
            cinco::testing::answer(fake, path & (1 << lvl));
        }
    }
    return shown;
}

// A caption's width on one line as the system's buttons and boxes draw it (DrawText).
int drawnWidth(HFONT font, const std::wstring& caption) {
    // A memory context is enough to measure with, so no window has to exist.
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    RECT r{0, 0, 0, 0};
    // DT_CALCRECT only sizes r and draws nothing; DT_NOPREFIX counts an '&' as a character of its
    // own.
    DrawTextW(dc, caption.data(), int(caption.size()), &r,
              DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    // The font belongs to the caller, so it is taken out of the context before that is deleted.
    SelectObject(dc, old);
    DeleteDC(dc);
    return r.right - r.left;
}

} // namespace

TEST_CASE(
    "captions fit: every caption of every path fits its control at 96 and 192 dpi, measured in its "
    "face as the window draws it") {
    const auto shown = everyCaption();
    std::vector<std::string> faults;
    struct {
        // Larger than the room in the window, so the first measurement replaces it.
        int spare = 1 << 20;
        std::string what;
    } tightest;
    cinco::win32::Gdi gdi(GetModuleHandleW(nullptr));
    for (const int dpi : {96, 192}) {
        // Fonts are built for one dpi, so this comes before gdi.font() is asked for any.
        gdi.build(dpi);
        const auto s = [dpi](int pixels) { return MulDiv(pixels, dpi, 96); };
        const int panelTop = s(form::windowRect(*form::find("Panel1")).top);
        const int scoreTop = s(form::windowRect(*form::find("lbl_score")).top);
        for (const form::Control& c : form::kControls) {
            if (c.name == "lbl_debug") // never shown
                continue;
            const form::Rect at = form::windowRect(c);
            HFONT font = gdi.font(c.font);
            for (const std::string& caption : shown.at(c.name)) {
                const std::wstring text = cinco::win32::shownText(caption);
                // Both lengths are in scaled pixels. An exact fit passes; 90 used with room for 88
                // leaves -2 to spare and is a fault.
                const auto check = [&](int used, int room, const char* what) {
                    if (room - used < tightest.spare)
                        tightest = {room - used, std::to_string(dpi) + " dpi: " +
                                                     std::string(c.name) + " \"" + caption + "\""};
                    if (used > room)
                        faults.push_back(std::to_string(dpi) + " dpi: " + std::string(c.name) +
                                         " \"" + caption + "\" " + what + " " +
                                         std::to_string(used) + " px, room for " +
                                         std::to_string(room));
                };
                switch (c.kind) {
                case form::Kind::Button:
                    // Frame and padding are taken off at both sides, hence twice.
                    check(drawnWidth(font, text),
                          s(at.width) - 2 * s(form::kFrameWidth + form::kButtonPaddingX), "wide");
                    break;
                case form::Kind::CheckBox:
                    // The box and its gap stand on one side of the text, so they are taken off
                    // once.
                    check(drawnWidth(font, text),
                          s(at.width) - s(form::kCheckBoxSide) - s(form::kCheckBoxGap), "wide");
                    break;
                case form::Kind::Label: {
                    const bool wraps = c.sizing == form::Sizing::WrapToWidth;
                    // The same width TForm1::labelLayout() passes, 0 for a label that does not
                    // wrap, so lines break here as in the window.
                    const cinco::win32::TextLayout lines = cinco::win32::layoutText(
                        font, text, wraps ? s(at.right()) - s(at.left) : 0);
                    // A wrapping label grows downwards, so its bottom is held against the panel's
                    // top; the others grow sideways, towards the window's right edge.
                    if (wraps)
                        check(s(at.top) + lines.height, panelTop, "reaching down to");
                    else
                        check(s(at.left) + lines.width, s(form::kWidth), "reaching to");
                    // This label must also end above the score, whichever way it is sized.
                    if (c.name == "Label2")
                        check(s(at.top) + lines.height, scoreTop, "reaching down to");
                    break;
                }
                case form::Kind::Panel:
                case form::Kind::Picture:
                    break;
                }
            }
        }
    }
    // Reported only after all are measured; fail() prints the first 20 of a case.
    for (const std::string& f : faults)
        CHECK(false, f);
    std::printf("  the tightest: %s, %d px to spare\n", tightest.what.c_str(), tightest.spare);
    std::printf(
        "  %zu captions of %zu controls measured in %s\n",
        [&] {
            std::size_t n = 0;
            for (const auto& [name, captions] : shown)
                n += captions.size();
            return n;
        }(),
        shown.size(), std::string(cinco::text::language()).c_str());
}
