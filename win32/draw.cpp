// draw.cpp: paints buttons and check boxes in the theme's colours, and the panel's bevel.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "draw.h"

#include "form.h"

#include <algorithm>

namespace cinco::win32 {

namespace {

// With DT_CALCRECT in `format`, DrawTextW only measures and writes the text's extent back into
// `r`, which is why `r` is a non-const reference. DT_NOPREFIX keeps an ampersand in a caption as a
// plain character. The font is put back afterwards; the DC's text colour and transparent mode stay
// as set here.
void text(HDC dc, const ButtonFace& face, RECT& r, std::uint32_t rgb, UINT format) {
    HGDIOBJ old = SelectObject(dc, face.font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour(rgb));
    DrawTextW(dc, face.caption.data(), int(face.caption.size()), &r, format | DT_NOPREFIX);
    SelectObject(dc, old);
}

} // namespace

void fill(const Gdi& gdi, HDC dc, const RECT& r, std::uint32_t rgb) {
    HBRUSH brush = gdi.brush(rgb);
    // No kept brush has this colour: the stock DC brush takes it from the DC, so nothing is
    // created here that would need deleting.
    if (!brush) {
        SetDCBrushColor(dc, colour(rgb));
        brush = static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
    }
    FillRect(dc, &r, brush);
}

void drawButton(const Gdi& gdi, HDC dc, const RECT& at, const ButtonFace& button) {
    const form::Colours& theme = gdi.colours();
    // The look holds pointers to members of Colours rather than colours, so one choice of state
    // serves the normal and the high contrast theme alike.
    const form::ButtonLook& look = form::buttonLook(
        form::buttonState(button.focused, button.hot, button.pressed, button.disabled));
    const std::uint32_t face = theme.*look.face, ink = theme.*look.text;

    RECT r = at;
    // RoundRect leaves the pixels outside its corners alone, so the panel's colour goes down
    // first, or whatever was there before would show at the corners.
    fill(gdi, dc, r, theme.face);
    const int corner = gdi.scaled(2 * form::kButtonCornerRadius); // RoundRect takes a diameter
    HGDIOBJ oldPen = SelectObject(dc, gdi.framePen()), oldBrush = SelectObject(dc, gdi.brush(face));
    RoundRect(dc, r.left, r.top, r.right, r.bottom, corner, corner);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    text(dc, button, r, ink, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void drawCheckBox(const Gdi& gdi, HDC dc, const RECT& r, const ButtonFace& box) {
    const form::Colours& theme = gdi.colours();
    fill(gdi, dc, r, theme.face);

    // The box: a framed square on the left, centred in height.
    const int side = gdi.scaled(form::kCheckBoxSide);
    // Halves round down: a box of 13 in a height of 24 gets 5 pixels above and 6 below.
    const int top = r.top + (r.bottom - r.top - side) / 2;
    const RECT square{r.left, top, r.left + side, top + side};
    // The frame is a full square in the frame's colour; the smaller square filled over it leaves a
    // border `line` pixels wide.
    fill(gdi, dc, square, theme.frame);
    const int line = gdi.scaled(form::kFrameWidth);
    const RECT inside{square.left + line, square.top + line, square.right - line,
                      square.bottom - line};
    fill(gdi, dc, inside, theme.checkBoxBase);
    if (box.checked) {
        // Maps the tick's design units onto the inside of the frame: 0 falls on its left or top
        // edge, kTickSquare on its right or bottom, so the tick grows with the box.
        const auto at = [&](form::TickPoint p) {
            return POINT{
                inside.left + int(p.x * (inside.right - inside.left) / form::kTickSquare + 0.5),
                inside.top + int(p.y * (inside.bottom - inside.top) / form::kTickSquare + 0.5)};
        };
        const POINT tick[] = {at(form::kTick[0]), at(form::kTick[1]), at(form::kTick[2])};
        HGDIOBJ old = SelectObject(dc, gdi.tickPen());
        Polyline(dc, tick, 3);
        SelectObject(dc, old);
    }

    RECT caption{square.right + gdi.scaled(form::kCheckBoxGap), r.top, r.right, r.bottom};
    text(dc, box, caption,
         theme.*(box.disabled ? form::kDisabledInk : form::inkRole(form::Ink::Text)),
         DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (box.focusMark && !box.caption.empty()) {
        // The caption's text, its extent wide and the face's height high, where DrawText
        // puts it: DT_VCENTER centres it in height as half the room less half its height.
        RECT extent = caption;
        // Measures only: `extent` keeps its left and top and shrinks to the text, and the colour
        // passed has no effect.
        text(dc, box, extent, theme.text, DT_LEFT | DT_SINGLELINE | DT_CALCRECT);
        const int h = extent.bottom - extent.top;
        // Each half is rounded on its own: a room of 24 and a text 15 high give 12 - 7 = 5, where
        // (24 - 15) / 2 would give 4 and set the mark a pixel off the text.
        const int top = caption.top + (caption.bottom - caption.top) / 2 - h / 2;
        const form::Rect mark =
            form::focusMark({extent.left, top, extent.right - extent.left, h},
                            {r.left, r.top, r.right - r.left, r.bottom - r.top}, gdi.dpi() / 96.0);
        // The dotted pen is one pixel wide: the line drawn that many times, each inside the last.
        HGDIOBJ oldPen = SelectObject(dc, gdi.focusPen()),
                oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
        SetBkMode(dc, TRANSPARENT);
        for (int i = 0; i < line; ++i)
            Rectangle(dc, mark.left + i, mark.top + i, mark.right() - i, mark.bottom() - i);
        SelectObject(dc, oldPen);
        SelectObject(dc, oldBrush);
    }
}

// `r` is a copy, shrunk as the lines go inward. A line is at least one pixel wide, so that no
// scale makes the bevel vanish.
void drawBevel(const Gdi& gdi, HDC dc, RECT r) {
    const form::Colours& theme = gdi.colours();
    const int line = std::max(1, gdi.scaled(form::kFrameWidth));
    // The bottom and right strips come last and overlap the others, so the top right and bottom
    // left corners take the `bottomRight` colour.
    const auto edge = [&](RECT r, std::uint32_t topLeft, std::uint32_t bottomRight) {
        fill(gdi, dc, {r.left, r.top, r.right, r.top + line}, topLeft);
        fill(gdi, dc, {r.left, r.top, r.left + line, r.bottom}, topLeft);
        fill(gdi, dc, {r.left, r.bottom - line, r.right, r.bottom}, bottomRight);
        fill(gdi, dc, {r.right - line, r.top, r.right, r.bottom}, bottomRight);
    };
    for (const form::BevelLine& bevel : form::kPanelBevel) { // from the outside in
        edge(r, theme.*bevel.topLeft, theme.*bevel.bottomRight);
        InflateRect(&r, -line, -line);
    }
}

} // namespace cinco::win32
