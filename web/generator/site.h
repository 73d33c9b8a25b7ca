// site.h: the static page of the browser edition, written from the window's description.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "form.h"
#include "texts.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cinco::web {

// One of the window's faces and the WOFF2 file the site carries it in.
struct FontFile {
    std::string_view family; // as the window names it ("Times New Roman")
    std::string_view file;   // under fonts/, without ".woff2"
};
// The faces the page is drawn with: Wine's Tahoma-compatible face, and the
// Liberation faces with the metrics of Times New Roman and Arial Narrow.
extern const std::vector<FontFile> kFontFiles;

// A picture control's renditions (renditions.h), with the size the picture is
// shown at: that of its density-1 rendition.
struct PictureFile {
    std::string control; // the files under pictures/ are renditionFileName(control, density)
    int width = 0;
    int height = 0;
};

// What the game is, in a sentence: for search engines and app launchers (look it up
// with tr()).
inline constexpr std::string_view kDescription =
    text::N_("Cinco quebra-cabeças de dedução: uma imagem, uma pergunta e uma pontuação.");

// The site in one of the game's languages: its pages in a folder of their own, the
// game's own language at the site's root, any other in a folder named after it.
struct Edition {
    std::string language; // one of text::languages()
    std::string folder;   // relative to the site's root: "" or "en/"
    std::string root;     // the site's root from the folder: "" or "../"
};
// One a language, the game's own first.
std::vector<Edition> editions();
// A language as HTML and the manifest name it: "pt-BR", "en".
std::string htmlLanguage(std::string_view language);
// The way from one edition's folder to another's: "en/", "../".
std::string pathBetween(const Edition& from, const Edition& to);

// An icon of the installed app, under the site's folder.
struct AppIcon {
    std::string_view file;
    int size = 0;             // pixels, square
    std::string_view purpose; // "any" or "maskable"
};
extern const std::vector<AppIcon> kAppIcons;

// Escapes &, <, > and quotes for HTML text and attribute values.
std::string escapeHtml(std::string_view text);
// "\r" (a line break in a caption) as the page writes it: "\n", shown as a break by CSS.
std::string captionText(std::string_view caption);

// The lines of `text` at `pixels` per em in the TrueType face `font` (the file's
// bytes), wrapped at the blanks to `width` pixels as the window wraps them: at
// the face's design widths with its kerning. Joined by single blanks they are
// `text` again. Empty if the face cannot be read.
std::vector<std::string> wrapLines(std::string_view font, double pixels, std::string_view text,
                                   int width);
// Every caption the rules give the wrapping label `label`, its first one first, in the
// language in use.
std::vector<std::string> wrappedCaptions(std::string_view label);
// Each wrapping label's captions, each as its lines.
using LabelLines = std::vector<std::pair<std::string, std::vector<std::vector<std::string>>>>;

// The window's description as the tests read it, in JSON: the window's size and corner,
// every control (place, first caption and visibility, face, whether it marks its focus),
// the tab chain, the theme's colours by kColourNames, the focus mark's margins, width and
// ink, the size each of `pictures` is shown at and its files' sizes, and the levels' pictures.
std::string description(const std::vector<PictureFile>& pictures);

// A text without control characters as a JSON string.
std::string jsonString(std::string_view text);

// The page's own files in other languages, as the site's build reads them from web/.
struct PageFiles {
    std::string script;  // js/page.js
    std::string window;  // css/window.css: the game at the window's size
    std::string phone;   // css/phone.css: below it, inside a media query
    std::string credits; // css/credits.css
};

// A colour role of the theme by the name the style sheets and the tests know it by:
// its member's name in form::Colours.
struct ColourName {
    std::string_view name;
    form::Role role;
};
extern const std::array<ColourName, 17> kColourNames;

// The style sheet: css/window.css and css/phone.css after the custom properties they
// read (the theme's colours, the core's sizes), and the rules of every control's place
// and face and of the phone's grid. Its addresses lead from a page to the site's
// files through `root` (Edition::root).
std::string styleSheet(std::string_view root, const PageFiles& files);
// The credits page's, from `credits` (css/credits.css): its text in the site's own face
// for the window's text, so that it reads the same whatever faces the player's system has.
std::string creditsStyleSheet(std::string_view root, std::string_view credits);
// index.html of `edition`, in its language (the one in use): the level-0 screen as
// static HTML, its style inline, and the script of `files` inline after it; the other
// editions linked, by their own names. A wrapping label of `lines` shows its caption in
// those lines and carries the lines of its other captions.
std::string indexPage(const Edition& edition, const std::vector<PictureFile>& pictures,
                      const PageFiles& files, const LabelLines& lines);
// credits.html of `edition`: the credits file as it stands, and links to the
// licence texts and to the archive of the source the site was built from.
std::string creditsPage(const Edition& edition, const PageFiles& files, std::string_view credits,
                        const std::vector<std::string>& licences, std::string_view sourceArchive);

// A script file as a page carries it inline: without its indentation, empty
// lines and lines of // comments (the file keeps every comment on a line of its own).
std::string scriptForPage(std::string_view source);
// A style sheet as a page carries it inline: without its /* comments */, indentation
// and empty lines (the file writes no comment's opening inside a string).
std::string styleForPage(std::string_view source);
// The <meta> of a page's Content-Security-Policy: everything from the site
// itself, and of what is inline, only `scripts` and `styles`, by their SHA-256
// (the exact text between the tags). A page without scripts runs none.
std::string securityPolicy(const std::vector<std::string>& scripts,
                           const std::vector<std::string>& styles);

// The head's links to the app's manifest and icon, and its colour.
std::string appHead(const Edition& edition);
// manifest.webmanifest of `edition`, in its language (the one in use): name,
// language, colours and icons of the installed app.
std::string manifest(const Edition& edition);
// `hash` carried on over `bytes`; start from kHashStart.
inline constexpr std::uint64_t kHashStart = 0xCBF29CE484222325ull;
std::uint64_t contentHash(std::uint64_t hash, std::string_view bytes);
// sw.js: the worker `script` (web/js/sw.js) with the build's `files` (relative to the
// site's folder) written into its list, and its cache's version made from `hash`, the
// hash of the build's contents; empty for a script without the places for them.
std::string serviceWorker(std::string_view script, const std::vector<std::string>& files,
                          std::uint64_t hash);

} // namespace cinco::web
