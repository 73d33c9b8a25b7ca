// description.cpp: the window's description as JSON, for the tests to check the page against.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "form.h"
#include "game.h"
#include "renditions.h"
#include "site.h"

#include <map>
#include <string>

namespace cinco::web {

namespace {

std::string size(int width, int height) {
    return "[" + std::to_string(width) + ", " + std::to_string(height) + "]";
}

// `items` as a JSON array, or an object when each is "name": value, one a line.
template <typename List, typename Item>
std::string joined(const List& items, char open, Item item) {
    std::string json(1, open);
    for (const auto& i : items)
        json += std::string(json.size() > 1 ? ",\n  " : "\n  ") + item(i);
    return json + "\n " + (open == '[' ? "]" : "}");
}

// Name, parent, place and size in the parent (-1 where a label sizes itself to its
// text), first caption and visibility, face, and whether it draws the focus mark.
std::string control(const form::Control& c) {
    const bool label = c.kind == form::Kind::Label;
    const int width = label && c.sizing != form::Sizing::WrapToWidth ? -1 : c.geometry.width;
    const form::Font font = form::font(c.font);
    return "{\"name\": " + jsonString(c.name) + ", \"parent\": " + jsonString(c.parent) +
           ", \"left\": " + std::to_string(c.geometry.left) +
           ", \"top\": " + std::to_string(c.geometry.top) +
           ", \"width\": " + std::to_string(width) +
           ", \"height\": " + std::to_string(label ? -1 : c.geometry.height) +
           ", \"caption\": " + jsonString(c.caption) +
           ", \"visible\": " + (c.visible ? "true" : "false") +
           ", \"font\": {\"family\": " + jsonString(font.family) +
           ", \"pixels\": " + std::to_string(font.pixels) +
           "}, \"marksFocus\": " + (form::marksFocus(c.kind) ? "true" : "false") + "}";
}

// The size each picture is shown at, and each of its files' (a rendition's: main.cpp
// has checked every file against it).
std::string picture(const PictureFile& p) {
    std::map<std::string, PicSize> sizes; // a picture without words has one set of files
    for (const std::string_view language : text::languages())
        for (const int density : kRenditionDensities)
            sizes[renditionFileName(p.control, density, language)] =
                renditionSize({p.width, p.height}, density);
    std::string files;
    for (const auto& [name, s] : sizes)
        files += (files.empty() ? "" : ", ") + jsonString(name) + ": " + size(s.width, s.height);
    return jsonString(p.control) + ": {\"drawn\": " + size(p.width, p.height) + ", \"files\": {" +
           files + "}}";
}

} // namespace

std::string description(const std::vector<PictureFile>& pictures) {
    const auto quoted = [](std::string_view name) { return jsonString(name); };
    const auto colour = [](const ColourName& c) {
        return jsonString(c.name) + ": " + jsonString(form::hex(form::kCyanNight.*c.role));
    };
    return "{\n \"window\": {\"name\": " + jsonString(form::kName) +
           ", \"width\": " + std::to_string(form::kWidth) +
           ", \"height\": " + std::to_string(form::kHeight) +
           ", \"corner\": " + std::to_string(form::kCornerDiameter) +
           "},\n \"controls\": " + joined(form::kControls, '[', control) +
           ",\n \"tabChain\": " + joined(form::tabChain(), '[', quoted) +
           ",\n \"colours\": " + joined(kColourNames, '{', colour) +
           ",\n \"focusMark\": {\"marginX\": " + std::to_string(form::kFocusMarginX) +
           ", \"marginY\": " + std::to_string(form::kFocusMarginY) +
           ", \"width\": " + std::to_string(form::kFrameWidth) +
           ", \"ink\": " + jsonString(form::hex(form::kCyanNight.*form::kFocusInk)) +
           "},\n \"pictures\": " + joined(pictures, '{', picture) +
           ",\n \"levelPictures\": " + joined(kLevelPictures, '[', quoted) + "\n}\n";
}

} // namespace cinco::web
