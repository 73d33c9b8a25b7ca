// style.cpp: the page's style sheet, from the window's layout, faces and theme colours.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "form.h"
#include "site.h"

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

std::string fontRule(form::FontRole role) {
    const form::Font f = form::font(role);
    return "font:" + px(f.pixels) + " \"" + std::string(f.family) + "\"";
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
    return rule + "}\n";
}

// Below the window's size, in either direction: the same controls in a grid of
// six columns filling the screen. Upright: the question, the picture as wide as
// it can be, the answers three to a row, then the score and Sair. On its side:
// the picture on the left, as high as the screen, and the rest beside it. Every
// answer is a touch target of 44 x 44 px at least, with 16 px captions; the page
// scrolls upward when a small screen holds no more, never sideways.
std::string phoneStyle() {
    using form::hex;
    const form::Colours& t = form::kCyanNight;
    const std::string narrow = "(max-width:" + std::to_string(form::kWidth - 1) + ".98px)",
                      low = "(max-height:" + std::to_string(form::kHeight - 1) + ".98px)";
    const std::string picture = [] {
        const form::Control* c = form::find("img_lv0");
        return std::to_string(c->geometry.width) + " / " + std::to_string(c->geometry.height);
    }();
    const std::string table = [] {
        const form::Control* c = form::find("img_lv3");
        return std::to_string(c->geometry.width) + " / " + std::to_string(c->geometry.height);
    }();
    std::string css = "@media " + narrow + "," + low +
                      "{html,body{height:auto;overflow:visible}"
                      "body{display:block;background:" +
                      hex(t.face) +
                      "}"
                      "#stage{position:static;width:auto;height:auto}"
                      "#Form1{display:grid;grid-template-columns:repeat(6,minmax(0,1fr));"
                      "grid-template-rows:auto minmax(160px,1fr) auto auto auto;gap:8px;"
                      "box-sizing:border-box;width:auto;height:auto;min-height:100vh;"
                      "min-height:100dvh;padding:12px;border-radius:0;overflow:visible}"
                      "#Form1 .control{position:static;width:auto;height:auto;min-width:0}"
                      "#Panel1{display:contents}"
                      "#Form1 #lbl_problem{grid-area:1/1/2/-1;font-size:clamp(16px,4.5vmin,20px);"
                      "line-height:1.2}"
                      "#Form1 .picture{grid-area:2/1/3/-1;container-type:size;display:flex;"
                      "justify-content:center;align-items:center;overflow:hidden}"
                      "#Form1 .picture img{width:min(100cqw,100cqh * " +
                      picture + ");height:auto;aspect-ratio:" + picture +
                      "}"
                      "#Form1 #img_lv3 img{width:min(100cqw,100cqh * " +
                      table +
                      ");aspect-ratio:auto}"
                      "#Form1 .button,#Form1 .box{grid-column:span 2;min-height:44px;"
                      "font-size:16px}"
                      "#Form1 .box{gap:8px;padding:0 4px}"
                      "#Form1 .box input{width:20px;height:20px;background-size:18px 18px}"
                      "#Form1 #CheckBox4{order:1}#Form1 #CheckBox5{order:2}#Form1 #btnOk{order:3}"
                      "#Form1 #Label2{grid-area:5/1/6/2;align-self:center;font-size:22px}"
                      "#Form1 #lbl_score{grid-area:5/2/6/6;align-self:center;width:auto;"
                      "padding-left:4px}"
                      "#Form1 #btn_sair{grid-area:5/6/6/7;min-height:44px;font-size:16px}"
                      "#creditos{display:none}.sr{top:0;left:0}}\n";
    // On its side: a seventh column on the left for the picture.
    css += "@media " + narrow + " and (orientation:landscape)," + low +
           " and (orientation:landscape){#Form1{grid-template-columns:min(48vw,(100vh - 24px) * " +
           picture +
           ") repeat(6,minmax(0,1fr));"
           "grid-template-rows:auto auto auto minmax(0,1fr) auto}"
           "#Form1 #lbl_problem{grid-area:1/2/2/-1}"
           "#Form1 .picture{grid-area:1/1/-1/2}"
           "#Form1 #Label2{grid-area:5/2/6/3}"
           "#Form1 #lbl_score{grid-area:5/3/6/7}"
           "#Form1 #btn_sair{grid-area:5/7/6/8}}\n";
    return css;
}

} // namespace

std::string styleSheet() {
    using form::hex;
    const form::Colours& t = form::kCyanNight;
    std::string css;
    for (const FontFile& f : kFontFiles)
        css += "@font-face{font-family:\"" + std::string(f.family) + "\";src:url(fonts/" +
               std::string(f.file) + ".woff2) format(\"woff2\");font-display:block}\n";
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
           "#lbl_score{color:" +
           hex(t.score) + "}\n";
    // Panel1's frame: a raised outer and a lowered inner bevel; it clips its controls.
    css += ".panel{overflow:hidden;background:" + hex(t.face) +
           ";box-shadow:inset 1px 1px #FFFFFF,inset -1px -1px " + hex(t.frame) + ",inset 2px 2px " +
           hex(t.frame) + ",inset -2px -2px #FFFFFF}\n" + ".picture img{display:block}\n";
    // Buttons in every state; the later rule wins when two apply, as in the theme.
    css += ".button{background:" + hex(t.button) + ";color:" + hex(t.buttonText) +
           ";border:1px solid " + hex(t.frame) +
           ";border-radius:3px;padding:2px 6px;font:inherit;white-space:pre;cursor:default;"
           "outline:none}\n";
    const auto buttonState = [&css](const char* state, std::uint32_t face, std::uint32_t text) {
        css += ".button:" + std::string(state) + "{background:" + hex(face) +
               ";color:" + hex(text) + "}\n";
    };
    buttonState("focus", t.buttonFocused, t.buttonTextLit);
    buttonState("hover", t.buttonHover, t.buttonTextLit);
    buttonState("active", t.buttonPressed, t.buttonTextLit);
    buttonState("disabled", t.buttonDisabled, t.buttonTextDisabled);
    css += "#btn_sair{cursor:pointer}\n";
    // Check boxes take a click anywhere on their area.
    css += ".box{display:flex;align-items:center;gap:4px;white-space:pre;color:" + hex(t.text) +
           ";cursor:default}\n"
           ".box input{appearance:none;-webkit-appearance:none;flex:none;width:13px;height:13px;"
           "margin:0;border:1px solid " +
           hex(t.frame) + ";border-radius:0;background:" + hex(t.checkBoxBase) +
           "}\n"
           ".box input:checked{background:" +
           hex(t.checkBoxBase) +
           " url(\"data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' "
           "viewBox='0 0 11 11'%3E%3Cpath d='M2 5.5l2.5 3L9.5 1.5' fill='none' stroke='%23" +
           hex(t.windowText).substr(1) +
           "' stroke-width='1.6'/%3E%3C/svg%3E\") center/11px 11px no-repeat}\n"
           ".box input:focus{outline:none}\n"
           ".box input:focus-visible+.caption{outline:1px dotted " +
           hex(t.buttonFocused) +
           "}\n"
           ".box input:disabled+.caption{color:" +
           hex(t.textDisabled) + "}\n";
    for (const form::Control& c : form::kControls)
        css += controlRule(c);
    // Outside the game area: the end of the game, the screen reader's line, the credits.
    css += "#fim{text-align:center;padding:24px;outline:none}\n"
           "#fim h2{font:32px \"Arial Narrow\",sans-serif;margin:0 0 16px}\n"
           "#fim a,#creditos{color:#8FD3D3}\n"
           "#creditos{position:fixed;right:8px;bottom:4px;font-size:12px}\n"
           "@media (max-height:700px){#creditos{display:none}}\n"
           "#stage[hidden]~#creditos{display:none}\n"
           ".sr{position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);"
           "white-space:nowrap}\n";
    return css + phoneStyle();
}

} // namespace cinco::web
