// contrast_test.cpp: the Win32 window's controls under Windows' high contrast, in the system's
// colours. SPDX-License-Identifier: GPL-2.0-or-later
#include "check.h"
#include "draw.h"
#include "form.h"
#include "gdi.h"
#include "image.h"

#include <algorithm>
#include <functional>

using namespace wintest;
namespace form = cinco::form;

namespace {

// A control drawn alone, w x h, into a bitmap of its own; 0xRRGGBB pixels.
Image drawn(int w, int h, const std::function<void(HDC, const RECT&)>& draw) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    draw(dc, RECT{0, 0, w, h});
    GdiFlush();
    Image image;
    image.width = w;
    image.height = h;
    const auto* p = static_cast<const std::uint32_t*>(bits);
    image.pixels.assign(p, p + std::size_t(w) * std::size_t(h));
    for (std::uint32_t& pixel : image.pixels)
        pixel &= 0xffffffu;
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return image;
}

std::uint32_t sysColour(int index) {
    const COLORREF c = GetSysColor(index);
    return std::uint32_t(GetRValue(c)) << 16 | std::uint32_t(GetGValue(c)) << 8 | GetBValue(c);
}

// How many pixels of an image are of a colour.
int count(const Image& image, std::uint32_t rgb) {
    return int(std::count(image.pixels.begin(), image.pixels.end(), rgb));
}

} // namespace

TEST_CASE("high contrast: buttons and boxes are drawn in the system's colours, each state in its "
          "own") {
    // Wine keeps no high contrast setting of its own: the window's drawing handles are
    // made as Windows' high contrast makes them.
    cinco::win32::Gdi gdi(GetModuleHandleW(nullptr));
    gdi.build(96, true);
    HFONT font = gdi.font(form::FontRole::Default);
    const struct {
        const char* state;
        cinco::win32::ButtonFace face;
        int fill, text; // the system's colours of its face and its caption
    } buttons[] = {
        {"at rest", {L"Sair", font}, COLOR_BTNFACE, COLOR_BTNTEXT},
        {"focused", {L"Sair", font, true}, COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT},
        {"under the pointer", {L"Sair", font, false, true}, COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT},
        {"pressed", {L"Sair", font, false, false, true}, COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT},
        {"disabled", {L"Sair", font, false, false, false, true}, COLOR_BTNFACE, COLOR_GRAYTEXT},
    };
    for (const auto& b : buttons) {
        const Image image =
            drawn(75, 57, [&](HDC dc, const RECT& r) { drawButton(gdi, dc, r, b.face); });
        // Most of a button is its face; its caption's strokes are in the text's colour.
        CHECK(count(image, sysColour(b.fill)) > 75 * 57 / 2,
              "a button " << b.state << ": " << count(image, sysColour(b.fill))
                          << " pixels of the system's face colour");
        CHECK(count(image, sysColour(b.text)) >= 10,
              "a button " << b.state << ": " << count(image, sysColour(b.text))
                          << " pixels of the system's text colour");
        CHECK(count(image, form::kCyanNight.button) == 0 &&
                  count(image, form::kCyanNight.buttonFocused) == 0,
              "a button " << b.state << " in the theme's colours");
    }
    cinco::win32::ButtonFace ticked{L"Morango", font};
    ticked.checked = true;
    const Image box =
        drawn(97, 17, [&](HDC dc, const RECT& r) { drawCheckBox(gdi, dc, r, ticked); });
    CHECK(count(box, sysColour(COLOR_WINDOW)) >= 20 &&
              count(box, sysColour(COLOR_WINDOWTEXT)) >= 10 &&
              count(box, sysColour(COLOR_BTNFACE)) > 97 * 17 / 2,
          "a ticked box: " << count(box, sysColour(COLOR_WINDOW))
                           << " pixels of the window colour, "
                           << count(box, sysColour(COLOR_WINDOWTEXT)) << " of its text");
}
