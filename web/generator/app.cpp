// app.cpp: what makes the site an installable app that plays offline: its manifest and service
// worker. SPDX-License-Identifier: GPL-2.0-or-later
#include "form.h"
#include "site.h"

#include <cstdio>
#include <string_view>

namespace cinco::web {

// Builds the texts that let a browser install the site and play it offline: the manifest, the head
// links to it and the filled-in worker script. The functions return strings and write no file;
// main.cpp writes the manifest once per edition and the worker after hashing the site's files.
// Paths to shared files start with the edition's root, so pages in a language folder reach the
// same icons.
const std::vector<AppIcon> kAppIcons{
    {"icons/icon-192.png", 192, "any"},
    {"icons/icon-512.png", 512, "any"},
    {"icons/icon-maskable-512.png", 512, "maskable"},
};

// Escapes only quotes and backslashes, so a"b becomes "a\"b" with its outer quotes. UTF-8 passes
// through unchanged; control characters do too, so the text must hold none for the result to be
// valid JSON.
std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string appHead(const Edition& edition) {
    // Takes the first entry of kAppIcons, so the order of that list matters.
    return "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n"
           "<meta name=\"theme-color\" content=\"" +
           form::hex(form::kCyanNight.page) +
           "\">\n"
           "<link rel=\"apple-touch-icon\" href=\"" +
           edition.root + std::string(kAppIcons.front().file) + "\">\n";
}

std::string manifest(const Edition& edition) {
    const std::string page = jsonString(form::hex(form::kCyanNight.page));
    // The app's window holds the whole site, so that the switch to another
    // language stays in it.
    const std::string scope = edition.root.empty() ? "./" : edition.root;
    std::string json = "{\n  \"name\": \"Cinco Pistas\",\n  \"short_name\": \"Cinco Pistas\",\n"
                       "  \"description\": " +
                       jsonString(text::tr(kDescription)) +
                       ",\n  \"lang\": " + jsonString(htmlLanguage(edition.language)) +
                       ",\n  \"dir\": \"ltr\",\n"
                       "  \"start_url\": \"./\",\n  \"scope\": " +
                       jsonString(scope) +
                       ",\n"
                       "  \"display\": \"standalone\",\n  \"background_color\": " +
                       page + ",\n  \"theme_color\": " + page + ",\n  \"icons\": [";
    const char* separator = "\n";
    for (const AppIcon& icon : kAppIcons) {
        const std::string size = std::to_string(icon.size);
        json += std::string(separator) +
                "    {\"src\": " + jsonString(edition.root + std::string(icon.file)) +
                ", \"sizes\": \"" + size + "x" + size +
                "\", \"type\": \"image/png\", \"purpose\": " + jsonString(icon.purpose) + "}";
        // Set after the first icon, so that no comma precedes it or trails the last, which JSON
        // forbids.
        separator = ",\n";
    }
    return json + "\n  ]\n}\n";
}

// Takes the hash so far, so calls can be chained: writeServiceWorker() starts from kHashStart and
// feeds each file's name, a zero byte and its contents.
std::uint64_t contentHash(std::uint64_t hash, std::string_view bytes) {
    // FNV-1a, 64 bits.
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001B3ull;
    }
    return hash;
}

std::string serviceWorker(std::string_view script, const std::vector<std::string>& files,
                          std::uint64_t hash) {
    // Sixteen hex digits and the closing null.
    char version[17];
    std::snprintf(version, sizeof version, "%016llx", static_cast<unsigned long long>(hash));
    std::string list;
    for (const std::string& f : files)
        list += "  " + jsonString(f) + ",\n";
    std::string out(script);
    // Replaces the first occurrence only, and returns false where the mark is missing.
    const auto fill = [&out](std::string_view mark, const std::string& with) {
        const std::size_t at = out.find(mark);
        if (at == std::string::npos)
            return false;
        out.replace(at, mark.size(), with);
        return true;
    };
    // The list's line whole, the version inside its quotes.
    const std::size_t line = out.find("  // @FILES@");
    const std::size_t end = line == std::string::npos ? line : out.find('\n', line);
    // The end is npos when either the mark or its newline is missing, which stops before substr().
    // An empty result tells the caller that a place was missing.
    if (end == std::string::npos || !fill(out.substr(line, end + 1 - line), list) ||
        !fill("@VERSION@", version))
        return {};
    return out;
}

} // namespace cinco::web
