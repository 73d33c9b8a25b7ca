// style.cpp: the page's style: css/*.css, the core's numbers it reads, and each control's rules.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "form.h"
#include "game.h"
#include "phone.h"
#include "site.h"

#include <array>
#include <string>
#include <utility>

namespace cinco::web {

const std::vector<FontFile> kFontFiles = [] {
    std::vector<FontFile> files;
    for (const form::StandIn& face : form::kStandIns)
        files.push_back({face.design, face.file});
    return files;
}();

const std::array<ColourName, 17> kColourNames{{
    {"face", &form::Colours::face},
    {"button", &form::Colours::button},
    {"buttonHover", &form::Colours::buttonHover},
    {"buttonPressed", &form::Colours::buttonPressed},
    {"buttonFocused", &form::Colours::buttonFocused},
    {"buttonDisabled", &form::Colours::buttonDisabled},
    {"frame", &form::Colours::frame},
    {"text", &form::Colours::text},
    {"textDisabled", &form::Colours::textDisabled},
    {"buttonText", &form::Colours::buttonText},
    {"buttonTextLit", &form::Colours::buttonTextLit},
    {"buttonTextDisabled", &form::Colours::buttonTextDisabled},
    {"windowText", &form::Colours::windowText},
    {"checkBoxBase", &form::Colours::checkBoxBase},
    {"score", &form::Colours::score},
    {"page", &form::Colours::page},
    {"light", &form::Colours::light},
}};

namespace {

using form::hex;

std::string colour(form::Role role) {
    return hex(form::kCyanNight.*role);
}

std::string px(int n) {
    return n == 0 ? "0" : std::to_string(n) + "px";
}

std::string family(form::FontRole role) {
    return "\"" + std::string(form::font(role).family) + "\"";
}

// A face as the `font` property gives it: 11px "Tahoma".
std::string fontValue(form::FontRole role) {
    return px(form::font(role).pixels) + " " + family(role);
}

// A width over a height, as CSS takes a ratio: "401 / 377".
std::string ratio(std::string_view control) {
    const form::Rect& g = form::find(control)->geometry;
    return std::to_string(g.width) + " / " + std::to_string(g.height);
}

// css/window.css rings the caption of a focused box, and of nothing else.
static_assert(form::marksFocus(form::Kind::CheckBox) && !form::marksFocus(form::Kind::Button) &&
              !form::marksFocus(form::Kind::Label));

// The style sheet's name of each button state, in form::ButtonState's order.
constexpr std::array<const char*, 5> kButtonPseudoClasses{"", ":focus", ":hover", ":active",
                                                          ":disabled"};

// A number as SVG writes it: "5.5", "2".
std::string number(double n) {
    std::string text = std::to_string(n);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

// The tick as an SVG picture, escaped for a data: URL.
std::string tickPicture() {
    std::string path;
    for (const form::TickPoint& p : form::kTick)
        path += (path.empty() ? "M" : "L") + number(p.x) + " " + number(p.y);
    const std::string square = number(form::kTickSquare);
    return "url(\"data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " +
           square + " " + square + "'%3E%3Cpath d='" + path + "' fill='none' stroke='%23" +
           colour(form::kTickInk).substr(1) + "' stroke-width='" + number(form::kTickStroke) +
           "'/%3E%3C/svg%3E\")";
}

// Panel1's bevel as box shadows, its outer line first.
std::string panelBevel() {
    std::string shadows;
    for (std::size_t i = 0; i < form::kPanelBevel.size(); ++i) {
        const std::string d = px(int(i) + 1);
        shadows += std::string(i ? "," : "") + "inset " + d + " " + d + " " +
                   colour(form::kPanelBevel[i].topLeft) + ",inset -" + d + " -" + d + " " +
                   colour(form::kPanelBevel[i].bottomRight);
    }
    return shadows;
}

// What css/*.css reads with var(): the theme's colours by their roles' names, and the
// core's sizes by theirs, without the k.
std::string customProperties() {
    std::vector<std::pair<std::string_view, std::string>> properties;
    for (const ColourName& c : kColourNames)
        properties.emplace_back(c.name, colour(c.role));
    const std::pair<std::string_view, std::string> core[] = {
        {"focusInk", colour(form::kFocusInk)},
        {"disabledInk", colour(form::kDisabledInk)},
        {"windowWidth", px(form::kWidth)},
        {"windowHeight", px(form::kHeight)},
        {"cornerDiameter", px(form::kCornerDiameter)},
        {"defaultFont", fontValue(form::FontRole::Default)},
        {"defaultFamily", family(form::FontRole::Default)},
        {"scoreTitleFont", fontValue(form::FontRole::ScoreTitle)},
        {"panelBevel", panelBevel()},
        {"frameWidth", px(form::kFrameWidth)},
        {"buttonCornerRadius", px(form::kButtonCornerRadius)},
        {"buttonPaddingX", px(form::kButtonPaddingX)},
        {"buttonPaddingY", px(form::kButtonPaddingY)},
        {"checkBoxSide", px(form::kCheckBoxSide)},
        {"checkBoxGap", px(form::kCheckBoxGap)},
        {"tickSquare", px(int(form::kTickSquare))},
        {"focusMarginX", px(form::kFocusMarginX)},
        {"focusMarginY", px(form::kFocusMarginY)},
        {"columns", std::to_string(phone::kColumns)},
        {"answerRows", std::to_string(phone::kAnswerRows)},
        {"touchTarget", px(phone::kTouchTarget)},
        {"captionPixels", px(phone::kCaptionPixels)},
        {"pictureLeast", px(phone::kPictureLeast)},
        {"gap", px(phone::kGap)},
        {"padding", px(phone::kPadding)},
        {"pictureRatio", ratio(kLevelPictures.front())},
    };
    properties.insert(properties.end(), std::begin(core), std::end(core));
    std::string css = ":root{";
    for (const auto& [name, value] : properties)
        css += "--" + std::string(name) + ":" + value + ";";
    css.back() = '}';
    return css + "\n";
}

// The site's faces, from the edition's folder: @font-face rules ending in `more`.
std::string fontFaces(std::string_view root, std::string_view only, std::string_view more) {
    std::string css;
    for (const FontFile& f : kFontFiles)
        if (only.empty() || f.family == only)
            css += "@font-face{font-family:\"" + std::string(f.family) + "\";src:url(" +
                   std::string(root) + "fonts/" + std::string(f.file) +
                   ".woff2) format(\"woff2\")" + std::string(more) + "}\n";
    return css;
}

// Each state's face and text, the later rule winning where two hold, as in the table.
std::string buttonRules() {
    std::string css;
    for (const form::ButtonLook& look : form::kButtonLooks)
        css += ".button" + std::string(kButtonPseudoClasses[std::size_t(look.state)]) +
               "{background:" + colour(look.face) + ";color:" + colour(look.text) + "}\n";
    for (std::string_view name : form::kPointingHand)
        css += "#" + std::string(name) + "{cursor:pointer}\n";
    return css;
}

std::string controlRule(const form::Control& c) {
    const form::Rect& g = c.geometry;
    std::string rule = "#" + std::string(c.name) + "{left:" + px(g.left) + ";top:" + px(g.top);
    // A label sizes itself to its text: a wrapping one keeps its width.
    if (c.sizing != form::Sizing::FitText)
        rule += ";width:" + px(g.width);
    if (c.sizing == form::Sizing::Fixed)
        rule += ";height:" + px(g.height);
    // With the face's kerning, as the window draws it: some engines leave it out unless asked.
    if (c.font != form::FontRole::Default)
        rule += ";font:" + fontValue(c.font) + ";font-kerning:normal";
    if (c.ink != form::Ink::Text)
        rule += ";color:" + colour(form::inkRole(c.ink));
    return rule + "}\n";
}

// The phone's grid, each control in its cell (phone.h). Upright the rows are the question,
// the picture, the answers' and the score's; on its side the picture's column is added on
// the left, all rows high, and css/phone.css adds a row for what height is left before
// the score's.
std::string phoneCells() {
    using phone::Row;
    // A picture fitted in proportion (the table of the fourth puzzle) keeps its own
    // shape, not the first picture's.
    std::string upright, onItsSide;
    for (const form::Control& c : form::kControls)
        if (c.kind == form::Kind::Picture && c.fit == form::Fit::Proportional)
            upright += "#Form1 #" + std::string(c.name) + " img{width:min(100cqw,100cqh * " +
                       ratio(c.name) + ");aspect-ratio:auto}";
    const int scoreRow = 3 + phone::kAnswerRows;
    const auto area = [](int row, int column, int span) {
        return "grid-area:" + std::to_string(row) + "/" + std::to_string(column) + "/" +
               std::to_string(row + 1) + "/" + std::to_string(column + span);
    };
    for (std::size_t i = 0; i < phone::kCells.size(); ++i) {
        const phone::Cell& cell = phone::kCells[i];
        const form::Control& c = *form::find(cell.control);
        const std::string id = "#Form1 #" + std::string(cell.control) + "{";
        switch (cell.row) {
        case Row::Answers: // in the table's order, each in the next free place
            upright += id + "grid-column:span " + std::to_string(cell.span) +
                       ";order:" + std::to_string(i) + "}";
            break;
        case Row::Question:
            upright += id + area(1, cell.column + 1, cell.span) +
                       ";font-size:clamp(16px,4.5vmin,20px);line-height:1.2}";
            onItsSide += id + area(1, cell.column + 2, cell.span) + "}";
            break;
        case Row::Picture:
            upright += id + area(2, cell.column + 1, cell.span) + "}";
            onItsSide += id + "grid-area:1/1/-1/2}";
            break;
        case Row::Score: {
            std::string extra;
            if (c.kind == form::Kind::Label)
                extra += ";align-self:center";
            if (c.font == form::FontRole::ScoreTitle)
                extra += ";font-size:22px";
            if (c.ink == form::Ink::Score)
                extra += ";padding-left:4px";
            upright += id + area(scoreRow, cell.column + 1, cell.span) + extra + "}";
            onItsSide += id + area(scoreRow, cell.column + 2, cell.span) + "}";
            break;
        }
        case Row::None:
            break;
        }
    }
    return upright + "\n@media (orientation:landscape){" + onItsSide + "}\n";
}

} // namespace

std::string creditsStyleSheet(std::string_view root, std::string_view credits) {
    return fontFaces(root, form::font(form::FontRole::Default).family, "") + customProperties() +
           styleForPage(credits);
}

std::string styleSheet(std::string_view root, const PageFiles& files) {
    // Below the window's size, in either direction, the phone's layout: a media query
    // reads no custom property.
    const std::string phone = "@media (max-width:" + std::to_string(form::kWidth - 1) +
                              ".98px),(max-height:" + std::to_string(form::kHeight - 1) + ".98px)";
    // The tick's picture is written into its rule: given through a custom property,
    // Chromium draws it a shade otherwise.
    std::string css = fontFaces(root, "", ";font-display:block") + customProperties() +
                      styleForPage(files.window) + buttonRules() +
                      ".box input:checked{background-image:" + tickPicture() + "}\n";
    for (const form::Control& c : form::kControls)
        css += controlRule(c);
    return css + phone + "{\n" + styleForPage(files.phone) + phoneCells() + "}\n";
}

} // namespace cinco::web
