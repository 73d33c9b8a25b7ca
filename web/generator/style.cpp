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

} // namespace

std::string styleSheet() {
    using form::hex;
    const form::Colours& t = form::kCyanNight;
    std::string css;
    for (const FontFile& f : kFontFiles)
        css += "@font-face{font-family:\"" + std::string(f.family) + "\";src:url(fonts/" +
               std::string(f.file) + ".woff2) format(\"woff2\");font-display:block}\n";
    const std::string w = px(form::kWidth), h = px(form::kHeight);
    css += "html,body{margin:0;height:100%;overflow:hidden}\n"
           "body{display:flex;align-items:center;justify-content:center;background:#1B2033;"
           "color:#E3E5EA;font:16px \"" +
           std::string(form::font(form::FontRole::Default).family) +
           "\"}\n"
           "[hidden]{display:none!important}\n";
    // The game in the middle of the page, on whole pixels, at 1:1 from the window's
    // own size up; below it, scaled down whole to fit (--s: the smaller of the two
    // ratios of the page's size to the window's, tan(atan2(a, b)) being a / b).
    // No script takes part, so none runs before the first paint.
    const std::string free = "calc((100vw - " + w + " * var(--s,1)) / 2)",
                      freeY = "calc((100vh - " + h + " * var(--s,1)) / 2)";
    css += "#stage{position:absolute;width:" + w + ";height:" + h + ";left:max(0px," + free +
           ");top:max(0px," + freeY + ");left:max(0px,round(down," + free +
           ",1px));top:max(0px,round(down," + freeY + ",1px))}\n" +
           "@media (max-width:" + std::to_string(form::kWidth - 1) +
           ".98px),(max-height:" + std::to_string(form::kHeight - 1) +
           ".98px){:root{--s:min(1,tan(atan2(100vw," + w + ")),tan(atan2(100vh," + h +
           ")))}#stage{width:calc(" + w + " * var(--s));height:calc(" + h +
           " * var(--s))}#Form1{transform:scale(var(--s))}}\n";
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
           "#fim h1{font:32px \"Arial Narrow\",sans-serif;margin:0 0 16px}\n"
           "#fim a,#creditos{color:#8FD3D3}\n"
           "#creditos{position:fixed;right:8px;bottom:4px;font-size:12px}\n"
           "@media (max-height:700px){#creditos{display:none}}\n"
           "#stage[hidden]~#creditos{display:none}\n"
           ".sr{position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);"
           "white-space:nowrap}\n";
    return css;
}

} // namespace cinco::web
