// markup.cpp: index.html and credits.html, every control an element named after it.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "accessible.h"
#include "focus.h"
#include "form.h"
#include "line_break.h"
#include "picture_text.h"
#include "renditions.h"
#include "site.h"

#include <algorithm>

namespace cinco::web {

std::string escapeHtml(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string captionText(std::string_view caption) {
    return withLineBreaks(caption, "\n");
}

std::vector<Edition> editions() {
    std::vector<Edition> out;
    for (const std::string_view language : text::languages()) {
        const bool own = language == text::kOwnLanguage;
        out.push_back(
            {std::string(language), own ? "" : std::string(language) + "/", own ? "" : "../"});
    }
    return out;
}

std::string htmlLanguage(std::string_view language) {
    // The game's own is the Portuguese of Brazil.
    return language == text::kOwnLanguage ? "pt-BR" : std::string(language);
}

std::string pathBetween(const Edition& from, const Edition& to) {
    const std::string there = from.root + to.folder;
    return there.empty() ? "./" : there;
}

namespace {

const PictureFile& pictureOf(const std::vector<PictureFile>& pictures, std::string_view control) {
    for (const PictureFile& p : pictures)
        if (p.control == control)
            return p;
    static const PictureFile none;
    return none;
}

// What the page's elements are written from, besides the window's description.
struct Parts {
    const Edition& edition;
    const std::vector<PictureFile>& pictures;
    const LabelLines& lines;
};

// A language's own name for itself, as a switch to it says it.
std::string ownName(std::string_view language) {
    const std::string inUse(text::language());
    text::use(language);
    // TRANSLATORS: the name of your language, in your language: the pages in
    // other languages link to yours by it.
    std::string name(text::tr("Português"));
    text::use(inUse);
    return name;
}

// The head's links to the page in each other language.
std::string alternates(const Edition& edition, std::string_view page) {
    std::string out;
    for (const Edition& other : editions())
        if (other.language != edition.language)
            out += "<link rel=\"alternate\" hreflang=\"" + htmlLanguage(other.language) +
                   "\" href=\"" + pathBetween(edition, other) + std::string(page) + "\">\n";
    return out;
}

// A link to the page in each other language, named in that language.
std::string switches(const Edition& edition, std::string_view page, std::string_view attrs) {
    std::string out;
    for (const Edition& other : editions())
        if (other.language != edition.language) {
            const std::string lang = htmlLanguage(other.language);
            out += "<a" + std::string(attrs) + " href=\"" + pathBetween(edition, other) +
                   std::string(page) + "\" hreflang=\"" + lang + "\" lang=\"" + lang + "\">" +
                   escapeHtml(ownName(other.language)) + "</a>\n";
        }
    return out;
}

std::string element(const form::Control& c, const Parts& parts);

// A control's elements in the order the keyboard meets them, so that Tab walks the
// page as it walks the window.
std::string children(std::string_view parent, const Parts& parts) {
    std::string out;
    for (const form::Control* c : form::children(parent))
        out += element(*c, parts);
    return out;
}

// A caption in its lines: each line kept whole (white-space:pre), the blank
// between two lines where the line breaks. Read as text, it is the caption.
std::string linesMarkup(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines)
        out += (out.empty() ? "" : " ") + ("<span class=\"line\">" + escapeHtml(line) + "</span>");
    return out;
}

// A wrapping label's text and attribute: its first caption in its lines, and
// every caption's lines for the page to show when the rules set one.
std::pair<std::string, std::string> wrappedLabel(const form::Control& c, const Parts& parts) {
    for (const auto& [label, captions] : parts.lines) {
        if (label != c.name || captions.empty() || captions.front().empty())
            continue;
        std::string all;
        for (const std::vector<std::string>& lines : captions) {
            std::string one;
            for (const std::string& line : lines)
                one += (one.empty() ? "" : ",") + jsonString(line);
            all += (all.empty() ? "[" : ",") + ("[" + one + "]");
        }
        return {linesMarkup(captions.front()), " data-lines=\"" + escapeHtml(all + "]") + "\""};
    }
    return {escapeHtml(captionText(text::tr(c.caption))), ""};
}

std::string pictureElement(const form::Control& c, const PictureFile& file, const Edition& edition,
                           std::string attrs) {
    // Stretched to the control, or scaled down from the top-left keeping its
    // proportions: either way at the size of its density-1 rendition. The
    // browser picks the rendition for its screen's density from srcset and
    // fetches only that one.
    const std::string alt = picture_text::name(c.name) + ". " + picture_text::description(c.name);
    const auto rendition = [&](int density) {
        return edition.root + "pictures/" +
               renditionFileName(file.control, density, edition.language);
    };
    std::string srcset;
    for (const int density : kRenditionDensities)
        srcset +=
            (srcset.empty() ? "" : ", ") + rendition(density) + " " + std::to_string(density) + "x";
    // The first screen's picture loads with the page; the others once it is on
    // screen (js/page.js), so they take nothing from the first paint.
    const bool first = c.visible;
    return "<div " + attrs + "><img " +
           (first ? "src=\"" + rendition(1) + "\" srcset=\"" + srcset +
                        "\" fetchpriority=\"high\" elementtiming=\"" + file.control + "\""
                  : "data-src=\"" + rendition(1) + "\" data-srcset=\"" + srcset +
                        "\" decoding=\"async\"") +
           " width=\"" + std::to_string(file.width) + "\" height=\"" + std::to_string(file.height) +
           "\" alt=\"" + escapeHtml(alt) + "\"></div>\n";
}

// What Enter does on a control, for the page's script, which runs before the game's
// rules do (js/page.js): "once" where it presses the control as Space would, "held" where
// the key's repeat presses it again, nothing where it does nothing (focus.h).
std::string enterData(std::string_view name) {
    if (!focus::enterPresses(name, false))
        return "";
    return std::string(" data-enter=\"") + (focus::enterPresses(name, true) ? "held" : "once") +
           "\"";
}

std::string element(const form::Control& c, const Parts& parts) {
    const std::string name(c.name);
    const std::string hidden = c.visible ? "" : " hidden";
    const std::string text = escapeHtml(captionText(text::tr(c.caption)));
    switch (c.kind) {
    case form::Kind::Panel:
        return "<div id=\"" + name + "\" class=\"control panel\" role=\"group\" aria-label=\"" +
               escapeHtml(accessible::name(c.name)) + "\"" + hidden + ">\n" +
               children(c.name, parts) + "</div>\n";
    case form::Kind::Label: {
        const std::string sizing = c.sizing == form::Sizing::WrapToWidth ? "wrap" : "fit";
        // The browser reports when the first screen's texts and picture are painted
        // (PerformanceElementTiming): bench/web reads it.
        const std::string timing = c.visible ? " elementtiming=\"" + name + "\"" : "";
        // Screen readers read each new question as its level comes.
        const auto& spokenOnes = accessible::kLiveRegions;
        const bool spoken =
            std::find(spokenOnes.begin(), spokenOnes.end(), c.name) != spokenOnes.end();
        const std::string live = spoken ? " aria-live=\"polite\"" : "";
        const auto [content, lines] = wrappedLabel(c, parts);
        return "<div id=\"" + name + "\" class=\"control label " + sizing + "\"" + hidden + timing +
               live + lines + ">" + content + "</div>\n";
    }
    case form::Kind::Picture:
        return pictureElement(c, pictureOf(parts.pictures, c.name), parts.edition,
                              "id=\"" + name + "\" class=\"control picture\"" + hidden);
    case form::Kind::Button:
        return "<button type=\"button\" id=\"" + name + "\" class=\"control button\"" + hidden +
               enterData(c.name) + ">" + text + "</button>\n";
    case form::Kind::CheckBox:
        return "<label id=\"" + name + "\" class=\"control box\"" + hidden + enterData(c.name) +
               "><input type=\"checkbox\" autocomplete=\"off\"><span class=\"caption\">" + text +
               "</span></label>\n";
    }
    return {};
}

} // namespace

std::string indexPage(const Edition& edition, const std::vector<PictureFile>& pictures,
                      const PageFiles& files, const LabelLines& lines) {
    using text::tr;
    const Parts parts{edition, pictures, lines};
    const std::string& root = edition.root;
    const std::string style = "\n" + styleSheet(root, files);
    const std::string script = scriptForPage(files.script);
    // A page away from the site's root says where the root is, for its script.
    const std::string rootData = root.empty() ? "" : " data-root=\"" + root + "\"";
    std::string html = "<!DOCTYPE html>\n<html lang=\"" + htmlLanguage(edition.language) + "\"" +
                       rootData + ">\n<head>\n<meta charset=\"utf-8\">\n" +
                       securityPolicy({script}, {style}) +
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                       "<title>" +
                       std::string(accessible::kGameName) +
                       "</title>\n"
                       "<meta name=\"description\" content=\"" +
                       escapeHtml(tr(kDescription)) +
                       "\">\n"
                       "<link rel=\"icon\" type=\"image/png\" href=\"" +
                       root +
                       "icon.png\">\n"
                       "<link rel=\"license\" href=\"credits.html\">\n" +
                       alternates(edition, "") + appHead(edition);
    for (const FontFile& f : kFontFiles)
        html += "<link rel=\"preload\" href=\"" + root + "fonts/" + std::string(f.file) +
                ".woff2\" as=\"font\" type=\"font/woff2\" crossorigin>\n";
    html += "<style>" + style + "</style>\n</head>\n<body>\n<main>\n";
    // The page's heading, for screen readers: the window shows the game's name nowhere.
    html += "<h1 class=\"sr\">" + std::string(accessible::kGameName) + "</h1>\n";
    html += "<div id=\"stage\">\n<div id=\"" + std::string(form::kName) +
            "\" tabindex=\"-1\" aria-label=\"" + escapeHtml(accessible::name(form::kName)) +
            "\">\n" + children(form::kName, parts) + "</div>\n</div>\n";
    const std::string credits = escapeHtml(tr("Créditos e licenças"));
    html += "<section id=\"fim\" tabindex=\"-1\" hidden>\n<h2>" +
            escapeHtml(tr("O jogo terminou.")) + "</h2>\n<p>" +
            escapeHtml(tr("Obrigado por jogar Cinco Pistas.")) +
            "</p>\n"
            "<p><a href=\"index.html\">" +
            escapeHtml(tr("Jogar de novo")) +
            "</a></p>\n"
            "<p><a href=\"credits.html\">" +
            credits +
            "</a></p>\n</section>\n"
            "<p id=\"anuncio\" class=\"sr\" role=\"status\"></p>\n"
            "<a id=\"creditos\" href=\"credits.html\">" +
            credits + "</a>\n" + switches(edition, "", " id=\"idioma\"") + "</main>\n";
    // The first screen is all above: the page's script comes after it.
    html += "<script>" + script + "</script>\n</body>\n</html>\n";
    return html;
}

std::string creditsPage(const Edition& edition, const PageFiles& files, std::string_view credits,
                        const std::vector<std::string>& licences, std::string_view sourceArchive) {
    using text::tr;
    const std::string& root = edition.root;
    const std::string style = creditsStyleSheet(root, files.credits);
    // TRANSLATORS: the credits page's title; %s is the game's name.
    const std::string title = text::format(tr("%s: créditos e licenças"), {accessible::kGameName});
    std::string html = "<!DOCTYPE html>\n<html lang=\"" + htmlLanguage(edition.language) +
                       "\">\n<head>\n<meta charset=\"utf-8\">\n" + securityPolicy({}, {style}) +
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                       "<title>" +
                       escapeHtml(title) +
                       "</title>\n"
                       "<link rel=\"icon\" type=\"image/png\" href=\"" +
                       root + "icon.png\">\n" + alternates(edition, "credits.html") + "<style>" +
                       style +
                       "</style>\n</head>\n<body>\n<main>\n"
                       "<h1>" +
                       escapeHtml(title) + "</h1>\n<p><a href=\"index.html\">" +
                       escapeHtml(tr("Voltar ao jogo")) + "</a></p>\n";
    // Beside the way back, the way to the other languages' credits.
    const std::string others = switches(edition, "credits.html", "");
    if (!others.empty())
        html += "<p>" + others.substr(0, others.size() - 1) + "</p>\n";
    html += "<h2>" + escapeHtml(tr("Licenças")) + "</h2>\n<ul>\n";
    for (const std::string& l : licences)
        html += "<li><a href=\"" + root + "licenses/" + escapeHtml(l) + "\">" + escapeHtml(l) +
                "</a></li>\n";
    const std::string archive = "<a href=\"" + root + escapeHtml(sourceArchive) + "\">" +
                                escapeHtml(sourceArchive) + "</a>";
    // TRANSLATORS: %s is the link to the source archive, named by its file.
    const std::string_view source = tr("O código-fonte com que este site foi feito: %s");
    html += "</ul>\n<h2>" + escapeHtml(tr("Código-fonte")) + "</h2>\n<p>" +
            text::format(escapeHtml(source), {archive}) + "</p>\n";
    html += "<h2>" + escapeHtml(tr("Créditos")) + "</h2>\n<pre lang=\"en\">" + escapeHtml(credits) +
            "</pre>\n</main>\n</body>\n</html>\n";
    return html;
}

} // namespace cinco::web
