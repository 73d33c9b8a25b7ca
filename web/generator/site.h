// site.h: the static page of the browser edition, written from the window's description.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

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

// Escapes &, <, > and quotes for HTML text and attribute values.
std::string escapeHtml(std::string_view text);
// "\r" (a line break in a caption) as the page writes it: "\n", shown as a break by CSS.
std::string captionText(std::string_view caption);

// The style sheet: the theme's colours and every control's place and face.
std::string styleSheet();
// index.html: the level-0 screen as static HTML, its style inline, and the script.
std::string indexPage(const std::vector<PictureFile>& pictures);
// credits.html: the credits file as it stands, and links to the licence texts.
std::string creditsPage(std::string_view credits, const std::vector<std::string>& licences);

} // namespace cinco::web
