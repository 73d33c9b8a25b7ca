// form.h: the game's window as plain data: every control, where it sits, what it starts as.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "rect.h"
#include "texts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cinco::form {

// The window itself: object name, caption, client size and rounded corners.
inline constexpr std::string_view kName = "Form1";
inline constexpr std::string_view kCaption = "Form1";
inline constexpr int kWidth = 715;
inline constexpr int kHeight = 661;
inline constexpr int kCornerDiameter = 30; // width and height of each corner's ellipse

enum class Kind { Label, Panel, Picture, Button, CheckBox };

// The faces the window is designed with, at 96 dots per inch.
enum class FontRole {
    Default,    // "Tahoma", 11 px: every control without a font of its own
    Question,   // "Times New Roman", 24 px
    ScoreTitle, // "Arial Narrow", 32 px
    Score,      // "Tahoma", 21 px
};
struct Font {
    std::string_view family;
    int pixels;
};
Font font(FontRole role);

// The free face drawn where a system lacks one of the design's: the file it comes
// from (one of the build's CINCO_FONT_FILES, without folder or ".ttf") and the
// family name that face carries.
struct StandIn {
    std::string_view design; // as font() names it
    std::string_view file;
    std::string_view family;
};
inline constexpr std::array<StandIn, 3> kStandIns{{
    {"Tahoma", "tahoma", "Tahoma"}, // Wine's Tahoma-compatible face
    {"Times New Roman", "LiberationSerif-Regular", "Liberation Serif"},
    {"Arial Narrow", "LiberationSansNarrow-Regular", "Liberation Sans Narrow"},
}};

// How a label sizes itself to its caption.
enum class Sizing {
    Fixed,       // not a label
    FitText,     // width and height follow the text
    WrapToWidth, // the width stays, words wrap, the height follows the text
};

// How a picture control draws its picture.
enum class Fit {
    None,         // not a picture
    Stretch,      // distorted to fill the whole control
    Proportional, // scaled down keeping its aspect ratio, from the top-left corner
};

// Which of the theme's colours a control's text is drawn in (Colours below).
enum class Ink {
    Text,  // the colour of every label, panel and check box
    Score, // the score's own teal
};

using Rect = cinco::Rect;

struct Control {
    std::string_view name;
    Kind kind;
    std::string_view parent;  // kName, or the panel's name
    Rect geometry;            // relative to the parent's inner area
    std::string_view caption; // as the window first appears (level 0), shown through text::tr
    bool visible;             // likewise
    int tabOrder;             // among the parent's children; -1: not a tab stop
    FontRole font;
    Sizing sizing;
    Fit fit;
    Ink ink;
};

// Every control, in the order the window declares them.
extern const std::array<Control, 23> kControls;

// The control of that name, or nothing.
const Control* find(std::string_view name);

// A control's rectangle in the window's own coordinates.
Rect windowRect(const Control& control);
// The same by name; a name the window lacks gives nothing.
std::optional<Rect> windowRect(std::string_view name);

// The controls inside `parent` (kName: the window) in the order the keyboard
// meets them: those that take no focus first, in the order the window declares
// them, then the tab stops by their tab order.
std::vector<const Control*> children(std::string_view parent);

// The focus chain the Tab key walks, from its start: the window's tab stops by
// their order, a container's tab stops taking its place in the chain.
std::vector<std::string_view> tabChain();

// The colours of the theme "Cyan Night", as 0xRRGGBB.
struct Colours {
    std::uint32_t face = 0xE3E5EA; // window and panel background, the system's button face
    std::uint32_t button = 0xB4B6C2;
    std::uint32_t buttonHover = 0x414E81;
    std::uint32_t buttonPressed = 0x232A4B;
    std::uint32_t buttonFocused = 0x2B3454;
    std::uint32_t buttonDisabled = 0x9A9EAB;
    std::uint32_t frame = 0x9AA0B9; // every control's frame
    std::uint32_t text = 0x000000;  // labels, panels and check boxes
    std::uint32_t textDisabled = 0x939393;
    std::uint32_t buttonText = 0x000000;    // a button at rest
    std::uint32_t buttonTextLit = 0xFFFFFF; // under the pointer, pressed or focused
    std::uint32_t buttonTextDisabled = 0x626262;
    std::uint32_t windowText = 0x000000;   // the system's window-text colour
    std::uint32_t checkBoxBase = 0xFFFFFF; // inside a check box's frame
    std::uint32_t score = 0x006E6E;        // lbl_score's own teal, 4.8:1 on face
    std::uint32_t page = 0x1B2033;         // round the window, in the browser edition
    std::uint32_t light = 0xFFFFFF;        // the lit edges of the panel's bevel
};
inline constexpr Colours kCyanNight{};
inline constexpr std::string_view kThemeName = "Cyan Night";
// The error box's text when the theme cannot be applied, %s standing for its name;
// shown through text::tr.
inline constexpr std::string_view kThemeMissing = text::N_("Style '%s' not found");

// The look of each part of a control, as roles in the colour table, so that every
// theme fills the same table and every front end paints from it.
using Role = std::uint32_t Colours::*;

// A button's face and text in each of its states. Where several hold at once,
// the last in this order wins: focused, under the pointer, pressed, disabled.
enum class ButtonState { Normal, Focused, Hot, Pressed, Disabled };
struct ButtonLook {
    ButtonState state;
    Role face;
    Role text;
};
inline constexpr std::array<ButtonLook, 5> kButtonLooks{{
    {ButtonState::Normal, &Colours::button, &Colours::buttonText},
    {ButtonState::Focused, &Colours::buttonFocused, &Colours::buttonTextLit},
    {ButtonState::Hot, &Colours::buttonHover, &Colours::buttonTextLit},
    {ButtonState::Pressed, &Colours::buttonPressed, &Colours::buttonTextLit},
    {ButtonState::Disabled, &Colours::buttonDisabled, &Colours::buttonTextDisabled},
}};
constexpr ButtonState buttonState(bool focused, bool hot, bool pressed, bool disabled) {
    return disabled  ? ButtonState::Disabled
           : pressed ? ButtonState::Pressed
           : hot     ? ButtonState::Hot
           : focused ? ButtonState::Focused
                     : ButtonState::Normal;
}
constexpr const ButtonLook& buttonLook(ButtonState state) {
    return kButtonLooks[static_cast<std::size_t>(state)];
}

// Sizes at 96 dots per inch: a button is framed by one line of `frame`, its corners
// rounded; a check box is a square framed likewise, on `checkBoxBase`, its caption
// a gap to its right.
inline constexpr int kFrameWidth = 1;
inline constexpr int kButtonCornerRadius = 3;
inline constexpr int kButtonPaddingX = 6;
inline constexpr int kButtonPaddingY = 2;
inline constexpr int kCheckBoxSide = 13;
inline constexpr int kCheckBoxGap = 4;

// The focus mark. A focused button shows its focus by its face (kButtonLooks) and
// draws no mark; a focused check box with a caption draws a dotted line, kFrameWidth
// wide, in `kFocusInk`, round its caption's text (focusMark). The mark shows only
// while the focus is the keyboard's: Tab brought it there and no click has moved it
// since. A click focuses without it, as desktops and browsers do.
constexpr bool marksFocus(Kind kind) {
    return kind == Kind::CheckBox;
}
inline constexpr int kFocusMarginX = 2; // from the caption's text out to the line's outer edge
inline constexpr int kFocusMarginY = 1;
inline constexpr Role kFocusInk = &Colours::buttonFocused;

// The rectangle whose outermost pixels the focus mark's line covers: `text`, the
// box of the caption's text where the box draws it (its advance wide, the face's
// height high), grown by the margins at `scale` (pixels per pixel at 96 dots per inch,
// rounded to whole pixels) and kept inside `control`. Both in the same coordinates.
Rect focusMark(const Rect& text, const Rect& control, double scale = 1);

// The tick of a ticked box: one stroke through three points of the square inside
// the box's frame, that square taken as kTickSquare units a side.
struct TickPoint {
    double x;
    double y;
};
inline constexpr double kTickSquare = 11;
inline constexpr std::array<TickPoint, 3> kTick{{{2, 5.5}, {4.5, 8.5}, {9.5, 1.5}}};
inline constexpr double kTickStroke = 1.6; // pixels at 96 dots per inch
inline constexpr Role kTickInk = &Colours::windowText;

// The panel's frame: a raised line outside a lowered one, each one pixel wide at
// 96 dots per inch, drawn from the outside in.
struct BevelLine {
    Role topLeft;
    Role bottomRight;
};
inline constexpr std::array<BevelLine, 2> kPanelBevel{{
    {&Colours::light, &Colours::frame}, // raised
    {&Colours::frame, &Colours::light}, // lowered
}};

// The controls over which the pointer is a pointing hand, as over a link: Sair, which
// leaves the game; every other control keeps the arrow.
inline constexpr std::array<std::string_view, 1> kPointingHand{"btn_sair"};

// The colour a control's text is drawn in, and the one it is drawn in disabled.
constexpr Role inkRole(Ink ink) {
    return ink == Ink::Score ? &Colours::score : &Colours::text;
}
inline constexpr Role kDisabledInk = &Colours::textDisabled;

// "#RRGGBB".
std::string hex(std::uint32_t rgb);

} // namespace cinco::form
