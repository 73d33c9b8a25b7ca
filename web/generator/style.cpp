// style.cpp: the page's style sheet, from the window's layout, faces and theme colours.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "form.h"
#include "game.h"
#include "phone.h"
#include "site.h"

#include <array>
#include <string>

namespace cinco::web {

const std::vector<FontFile> kFontFiles = [] {
    std::vector<FontFile> files;
    for (const form::StandIn& face : form::kStandIns)
        files.push_back({face.design, face.file});
    return files;
}();

namespace {

std::string px(int n) {
    return n == 0 ? "0" : std::to_string(n) + "px";
}

// With the face's kerning, as the window draws it: some engines leave it out unless asked.
std::string fontRule(form::FontRole role) {
    const form::Font f = form::font(role);
    return "font:" + px(f.pixels) + " \"" + std::string(f.family) + "\";font-kerning:normal";
}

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
    return "%3Csvg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " + square + " " + square +
           "'%3E%3Cpath d='" + path + "' fill='none' stroke='%23" +
           form::hex(form::kCyanNight.*form::kTickInk).substr(1) + "' stroke-width='" +
           number(form::kTickStroke) + "'/%3E%3C/svg%3E";
}

std::string controlRule(const form::Control& c) {
    const form::Rect& g = c.geometry;
    std::string rule = "#" + std::string(c.name) + "{left:" + px(g.left) + ";top:" + px(g.top);
    // A label sizes itself to its text: a wrapping one keeps its width.
    if (c.sizing != form::Sizing::FitText)
        rule += ";width:" + px(g.width);
    if (c.sizing == form::Sizing::Fixed)
        rule += ";height:" + px(g.height);
    if (c.font != form::FontRole::Default)
        rule += ";" + fontRule(c.font);
    if (c.ink != form::Ink::Text)
        rule += ";color:" + form::hex(form::kCyanNight.*form::inkRole(c.ink));
    return rule + "}\n";
}

// Below the window's size, in either direction: the same controls in the grid
// of phone.h, filling the screen; the page scrolls upward when a small screen
// holds no more, never sideways.
std::string phoneStyle() {
    using form::hex;
    using phone::Row;
    const form::Colours& t = form::kCyanNight;
    const std::string narrow = "(max-width:" + std::to_string(form::kWidth - 1) + ".98px)",
                      low = "(max-height:" + std::to_string(form::kHeight - 1) + ".98px)";
    const auto ratio = [](std::string_view control) {
        const form::Control* c = form::find(control);
        return std::to_string(c->geometry.width) + " / " + std::to_string(c->geometry.height);
    };
    const std::string picture = ratio(kLevelPictures.front());
    // A picture fitted in proportion (the table of the fourth puzzle) keeps its own
    // shape, not the first picture's.
    std::string ownShapes;
    for (const form::Control& c : form::kControls)
        if (c.kind == form::Kind::Picture && c.fit == form::Fit::Proportional)
            ownShapes += "#Form1 #" + std::string(c.name) + " img{width:min(100cqw,100cqh * " +
                         ratio(c.name) + ");aspect-ratio:auto}";
    // Upright the rows are the question, the picture, the answers' and the score's;
    // on its side the picture's column is added on the left, all rows high, and a
    // row that takes what height is left comes before the score's.
    const int scoreRow = 3 + phone::kAnswerRows;
    std::string answerRows;
    for (int i = 0; i < phone::kAnswerRows; ++i)
        answerRows += " auto";
    const auto area = [](int row, int column, int span) {
        return "grid-area:" + std::to_string(row) + "/" + std::to_string(column) + "/" +
               std::to_string(row + 1) + "/" + std::to_string(column + span);
    };
    std::string upright, onItsSide;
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
    const std::string touch = std::to_string(phone::kTouchTarget) + "px",
                      caption = std::to_string(phone::kCaptionPixels) + "px", switchLine = touch;
    std::string css =
        "@media " + narrow + "," + low +
        "{html,body{height:auto;overflow:visible}"
        "body{display:block;background:" +
        hex(t.face) +
        "}"
        "#stage{position:static;width:auto;height:auto}"
        "#Form1{display:grid;grid-template-columns:repeat(" +
        std::to_string(phone::kColumns) +
        ",minmax(0,1fr));"
        "grid-template-rows:auto minmax(" +
        std::to_string(phone::kPictureLeast) + "px,1fr)" + answerRows +
        " auto;gap:" + std::to_string(phone::kGap) +
        "px;"
        "box-sizing:border-box;width:auto;height:auto;min-height:calc(100vh - " +
        switchLine + ");min-height:calc(100dvh - " + switchLine +
        ");padding:" + std::to_string(phone::kPadding) +
        "px;border-radius:0;overflow:visible}"
        "#Form1 .control{position:static;width:auto;height:auto;min-width:0}"
        "#Form1 .panel{display:contents}"
        "#Form1 .picture{container-type:size;display:flex;"
        "justify-content:center;align-items:center;overflow:hidden}"
        "#Form1 .picture img{width:min(100cqw,100cqh * " +
        picture + ");height:auto;aspect-ratio:" + picture + "}" + ownShapes +
        "#Form1 .button,#Form1 .box{min-height:" + touch + ";font-size:" + caption +
        "}"
        // A box's caption gives way on the narrowest phones, from 16 px at
        // 390 px wide to 14 px at 360, so that the longest one fits beside
        // its box in a third of the screen ("Don't know").
        "#Form1 .box{gap:8px;padding:0 4px;font-size:clamp(14px,(100vw - 150px) / 15," +
        caption +
        ")}"
        "#Form1 .box input{width:20px;height:20px;background-size:18px 18px}"
        // The question in another size and width: its words wrap anew.
        "#Form1 .label.wrap .line{white-space:inherit}" +
        upright +
        "#creditos{display:none}.sr{top:0;left:0}"
        // The switch to another language on a line of its own under the
        // game, a touch target too.
        "#idioma{position:static;display:block;width:max-content;margin-left:auto;"
        "padding:0 " +
        std::to_string(phone::kPadding) + "px;line-height:" + switchLine + ";font-size:" + caption +
        ";color:" + hex(t.score) + "}}\n";
    css += "@media " + narrow + " and (orientation:landscape)," + low +
           " and (orientation:landscape){#Form1{grid-template-columns:min(48vw,(100vh - " +
           std::to_string(2 * phone::kPadding) + "px) * " + picture + ") repeat(" +
           std::to_string(phone::kColumns) +
           ",minmax(0,1fr));"
           "grid-template-rows:auto" +
           answerRows + " minmax(0,1fr) auto}" + onItsSide + "}\n";
    return css;
}

} // namespace

std::string creditsStyleSheet(std::string_view root) {
    const std::string_view family = form::font(form::FontRole::Default).family;
    std::string css;
    for (const FontFile& f : kFontFiles)
        if (f.family == family)
            css += "@font-face{font-family:\"" + std::string(f.family) + "\";src:url(" +
                   std::string(root) + "fonts/" + std::string(f.file) +
                   ".woff2) format(\"woff2\")}\n";
    return css + "body{max-width:50em;margin:2em auto;padding:0 1em;font:16px/1.5 \"" +
           std::string(family) + "\",sans-serif}pre{white-space:pre-wrap}";
}

std::string styleSheet(std::string_view root) {
    using form::hex;
    const form::Colours& t = form::kCyanNight;
    std::string css;
    for (const FontFile& f : kFontFiles)
        css += "@font-face{font-family:\"" + std::string(f.family) + "\";src:url(" +
               std::string(root) + "fonts/" + std::string(f.file) +
               ".woff2) format(\"woff2\");font-display:block}\n";
    const std::string w = px(form::kWidth), h = px(form::kHeight);
    css += ":root{color-scheme:light}\nhtml,body{margin:0;height:100%;overflow:hidden}\n"
           "body{display:flex;align-items:center;justify-content:center;background:" +
           hex(t.page) +
           ";"
           "color:#E3E5EA;font:16px \"" +
           std::string(form::font(form::FontRole::Default).family) +
           "\"}\n"
           "[hidden]{display:none!important}\n";
    // The game in the middle of the page, on whole pixels, at 1:1 from the window's
    // own size up; below it, laid out for a phone (phoneStyle).
    const std::string free = "calc((100vw - " + w + ") / 2)",
                      freeY = "calc((100vh - " + h + ") / 2)";
    css += "#stage{position:absolute;width:" + w + ";height:" + h + ";left:max(0px," + free +
           ");top:max(0px," + freeY + ");left:max(0px,round(down," + free +
           ",1px));top:max(0px,round(down," + freeY + ",1px))}\n";
    css += "#Form1{position:relative;width:" + w + ";height:" + h +
           ";border-radius:" + px(form::kCornerDiameter / 2) +
           ";overflow:hidden;background:" + hex(t.face) + ";color:" + hex(t.windowText) + ";" +
           fontRule(form::FontRole::Default) +
           ";outline:none;touch-action:manipulation;-webkit-tap-highlight-color:transparent;"
           "user-select:none;-webkit-user-select:none;transform-origin:0 0}\n";
    // Controls; a label's text keeps its blanks and breaks where its caption does.
    css += ".control{position:absolute;box-sizing:border-box;margin:0;padding:0}\n"
           ".label{white-space:pre;line-height:normal;color:" +
           hex(t.text) +
           "}\n"
           ".label.fit{width:max-content}\n"
           ".label.wrap{white-space:pre-wrap}\n"
           // Its lines as the window wraps them (lines.cpp): no engine wraps them again.
           ".label.wrap .line{white-space:pre}\n";
    // Panel1's frame: a raised outer and a lowered inner bevel; it clips its controls.
    std::string bevel;
    for (std::size_t i = 0; i < form::kPanelBevel.size(); ++i) {
        const std::string d = px(int(i) + 1);
        bevel += std::string(i ? "," : "") + "inset " + d + " " + d + " " +
                 hex(t.*form::kPanelBevel[i].topLeft) + ",inset -" + d + " -" + d + " " +
                 hex(t.*form::kPanelBevel[i].bottomRight);
    }
    css += ".panel{overflow:hidden;background:" + hex(t.face) + ";box-shadow:" + bevel + "}\n" +
           ".picture img{display:block}\n";
    // Buttons in every state; the later rule wins when two apply, as in the theme.
    for (const form::ButtonLook& look : form::kButtonLooks) {
        css += ".button" + std::string(kButtonPseudoClasses[std::size_t(look.state)]) +
               "{background:" + hex(t.*look.face) + ";color:" + hex(t.*look.text);
        if (look.state == form::ButtonState::Normal)
            css += ";border:" + px(form::kFrameWidth) + " solid " + hex(t.frame) +
                   ";border-radius:" + px(form::kButtonCornerRadius) +
                   ";padding:" + px(form::kButtonPaddingY) + " " + px(form::kButtonPaddingX) +
                   ";font:inherit;white-space:pre;cursor:default;outline:none";
        css += "}\n";
    }
    for (std::string_view name : form::kPointingHand)
        css += "#" + std::string(name) + "{cursor:pointer}\n";
    // Check boxes take a click anywhere on their area.
    const std::string side = px(form::kCheckBoxSide), tick = px(int(form::kTickSquare));
    css += ".box{display:flex;align-items:center;gap:" + px(form::kCheckBoxGap) +
           ";white-space:pre;color:" + hex(t.*form::inkRole(form::Ink::Text)) +
           ";cursor:default}\n"
           ".box input{appearance:none;-webkit-appearance:none;flex:none;width:" +
           side + ";height:" + side + ";margin:0;border:" + px(form::kFrameWidth) + " solid " +
           hex(t.frame) + ";border-radius:0;background:" + hex(t.checkBoxBase) +
           "}\n"
           ".box input:checked{background:" +
           hex(t.checkBoxBase) + " url(\"data:image/svg+xml," + tickPicture() + "\") center/" +
           tick + " " + tick +
           " no-repeat}\n"
           ".box input:focus{outline:none}\n"
           ".box input:focus-visible+.caption{outline:1px dotted " +
           hex(t.*form::kFocusInk) +
           "}\n"
           ".box input:disabled+.caption{color:" +
           hex(t.*form::kDisabledInk) + "}\n";
    for (const form::Control& c : form::kControls)
        css += controlRule(c);
    // Outside the game area: the end of the game, the screen reader's line, the
    // credits, and the switch to another language at the top, where the page leaves
    // room for it above or beside the window (on a screen about the window's size,
    // none).
    css += "#fim{text-align:center;padding:24px;outline:none}\n"
           "#fim h2{font:32px \"Arial Narrow\",sans-serif;margin:0 0 16px}\n"
           "#fim a,#creditos,#idioma{color:#8FD3D3}\n"
           "#creditos{position:fixed;right:8px;bottom:4px;font-size:12px}\n"
           "#idioma{position:fixed;right:8px;top:4px;font-size:12px}\n"
           "@media (max-height:700px){#creditos{display:none}}\n"
           "@media (max-width:899.98px) and (max-height:700px){#idioma{display:none}}\n"
           "#stage[hidden]~#creditos{display:none}\n"
           ".sr{position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);"
           "white-space:nowrap}\n";
    return css + phoneStyle();
}

} // namespace cinco::web
