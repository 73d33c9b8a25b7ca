// app.cpp: what makes the site an installable app that plays offline: its manifest and service
// worker. SPDX-License-Identifier: GPL-2.0-or-later
#include "form.h"
#include "site.h"

#include <cstdio>

namespace cinco::web {

const std::vector<AppIcon> kAppIcons{
    {"icons/icon-192.png", 192, "any"},
    {"icons/icon-512.png", 512, "any"},
    {"icons/icon-maskable-512.png", 512, "maskable"},
};

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string appHead() {
    return "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n"
           "<meta name=\"theme-color\" content=\"" +
           form::hex(form::kCyanNight.page) +
           "\">\n"
           "<link rel=\"apple-touch-icon\" href=\"" +
           std::string(kAppIcons.front().file) + "\">\n";
}

std::string manifest() {
    const std::string page = jsonString(form::hex(form::kCyanNight.page));
    std::string json = "{\n  \"name\": \"Cinco Pistas\",\n  \"short_name\": \"Cinco Pistas\",\n"
                       "  \"description\": " +
                       jsonString(kDescription) +
                       ",\n  \"lang\": \"pt-BR\",\n  \"dir\": \"ltr\",\n"
                       "  \"start_url\": \"./\",\n  \"scope\": \"./\",\n"
                       "  \"display\": \"standalone\",\n  \"background_color\": " +
                       page + ",\n  \"theme_color\": " + page + ",\n  \"icons\": [";
    const char* separator = "\n";
    for (const AppIcon& icon : kAppIcons) {
        const std::string size = std::to_string(icon.size);
        json += std::string(separator) + "    {\"src\": " + jsonString(icon.file) +
                ", \"sizes\": \"" + size + "x" + size +
                "\", \"type\": \"image/png\", \"purpose\": " + jsonString(icon.purpose) + "}";
        separator = ",\n";
    }
    return json + "\n  ]\n}\n";
}

std::uint64_t contentHash(std::uint64_t hash, std::string_view bytes) {
    // FNV-1a, 64 bits.
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001B3ull;
    }
    return hash;
}

std::string serviceWorker(const std::vector<std::string>& files, std::uint64_t hash) {
    char version[17];
    std::snprintf(version, sizeof version, "%016llx", static_cast<unsigned long long>(hash));
    std::string list;
    for (const std::string& f : files)
        list += "  " + jsonString(f) + ",\n";
    return "// sw.js: Cinco Pistas offline: the files of one build, kept in a cache of that "
           "build.\n"
           "// SPDX-License-Identifier: GPL-2.0-or-later\n"
           "//\n"
           "// A new build is a new worker with a cache of its own. It waits, as workers do,\n"
           "// until no page of the site is open any more, so a game always ends on the\n"
           "// files it began with; the next start is the new build's, and the old cache\n"
           "// goes then. Caches are named after the site's folder: two copies of the\n"
           "// game on one host keep theirs apart.\n"
           "'use strict';\n\n"
           "const kFiles = [\n" +
           list +
           "];\n"
           "const kPrefix = 'cinco-pistas ' + self.registration.scope + ' ';\n"
           "const kCache = kPrefix + '" +
           version +
           "';\n\n"
           "self.addEventListener('install', (event) => {\n"
           "  // Asked of the host again (not taken from the browser's cache unchecked), so\n"
           "  // that the cache holds this build's files and no older one's.\n"
           "  event.waitUntil(caches.open(kCache).then((cache) =>\n"
           "    cache.addAll(kFiles.map((file) => new Request(file, {cache: 'no-cache'})))));\n"
           "});\n\n"
           "self.addEventListener('activate', (event) => {\n"
           "  event.waitUntil(caches.keys().then((names) => Promise.all(names\n"
           "    .filter((name) => name.startsWith(kPrefix) && name !== kCache)\n"
           "    .map((name) => caches.delete(name)))));\n"
           "});\n\n"
           "// From the cache first; what it lacks (the source archive), from the host.\n"
           "// A picture for a dense screen is kept once fetched; offline, the one for\n"
           "// density 1 stands in for it.\n"
           "const kDense = '@2x.png';\n\n"
           "self.addEventListener('fetch', (event) => {\n"
           "  const request = event.request;\n"
           "  if (request.method !== 'GET' || !request.url.startsWith(self.registration.scope))\n"
           "    return;\n"
           "  const url = new URL(request.url);\n"
           "  // The folder itself is its index page.\n"
           "  if (url.pathname.endsWith('/'))\n"
           "    url.pathname += 'index.html';\n"
           "  const navigating = request.mode === 'navigate';\n"
           "  const dense = url.pathname.endsWith(kDense);\n"
           "  event.respondWith(caches.open(kCache).then((cache) => cache\n"
           "    .match(url.href, {ignoreSearch: navigating}).then((cached) => {\n"
           "      if (cached || !dense)\n"
           "        return cached || fetch(request);\n"
           "      return fetch(request).then((response) => {\n"
           "        if (response.ok)\n"
           "          cache.put(url.href, response.clone());\n"
           "        return response;\n"
           "      }, () => cache.match(url.href.slice(0, -kDense.length) + '@1x.png')\n"
           "        .then((plain) => plain || Response.error()));\n"
           "    })));\n"
           "});\n";
}

} // namespace cinco::web
