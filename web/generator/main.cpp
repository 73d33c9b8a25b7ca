// main.cpp: writes the static files of the site: run with node at build time.
// SPDX-License-Identifier: GPL-2.0-or-later
//
//   node cinco-site.js SITE_DIR SOURCE_DIR SOURCE_ARCHIVE FONT_FILE...
//   node cinco-site.js --service-worker SITE_DIR FILE_LIST WORKER_SCRIPT
//   node cinco-site.js --layout SOURCE_DIR
//
// Reads the pictures' sizes, the page's script and style sheets (web/js/page.js,
// web/css/*.css), CREDITS.md and the names under LICENSES/ from the sources, and
// the widths of the window's faces from their TrueType files (FONT_FILE, named as
// form.h's kStandIns name them), from which the question's lines are cut; writes
// index.html, credits.html (which links SOURCE_ARCHIVE, a file name) and manifest.webmanifest into
// SITE_DIR in the game's own language, and into SITE_DIR/en/ and so on in each of
// its translations. With --service-worker, once every other file is in place: sw.js, the
// worker WORKER_SCRIPT (web/js/sw.js) filled in, which keeps the files the build wrote into
// SITE_DIR (FILE_LIST names them, one a line, relative to SITE_DIR) for offline play but the source
// archive, which a game does not need. The app's icons are kept: an installed app that starts
// offline asks for them. With --layout: the window's description as JSON on the standard
// output, for the tests (description.cpp), with the pictures' sizes read from SOURCE_DIR.
#include "form.h"
#include "phone.h"
#include "renditions.h"
#include "site.h"
#include "texts.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using cinco::web::PictureFile;

bool readFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool writeFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// The pixel size from a PNG's header chunk.
bool pngSize(const std::string& data, int& width, int& height) {
    static const std::string signature = "\x89PNG\r\n\x1a\n";
    if (data.size() < 24 || data.compare(0, 8, signature) != 0 || data.compare(12, 4, "IHDR") != 0)
        return false;
    const auto be32 = [&data](std::size_t at) {
        unsigned v = 0;
        for (std::size_t i = 0; i < 4; ++i)
            v = (v << 8) | static_cast<unsigned char>(data[at + i]);
        return static_cast<int>(v);
    };
    width = be32(16);
    height = be32(20);
    return width > 0 && height > 0;
}

int fail(const std::string& what) {
    std::fprintf(stderr, "cinco-site: %s\n", what.c_str());
    return 1;
}

bool offline(const std::string& file) {
    return file != "sw.js" && !file.ends_with(".tar.gz");
}

// `written` are the site's files this build wrote, relative to it. The worker
// keeps them all but the pictures' density-2 renditions: a screen of density 1
// needs none of them, a denser one keeps those it fetches. They count in the
// build's version all the same. `script` is the worker's, with the places for them.
int writeServiceWorker(const fs::path& site, const std::vector<std::string>& written,
                       const std::string& script) {
    std::vector<std::string> kept;
    std::copy_if(written.begin(), written.end(), std::back_inserter(kept), offline);
    if (kept.empty())
        return fail("no files for the service worker");
    std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    std::vector<std::string> files;
    std::uint64_t hash = cinco::web::kHashStart;
    for (const std::string& file : kept) {
        std::string data;
        if (!readFile(site / file, data))
            return fail("cannot read " + file);
        hash = cinco::web::contentHash(hash, file);
        hash = cinco::web::contentHash(hash, std::string_view("", 1));
        hash = cinco::web::contentHash(hash, data);
        if (!file.ends_with("@2x.png"))
            files.push_back(file);
    }
    const std::string worker = cinco::web::serviceWorker(script, files, hash);
    if (worker.empty())
        return fail("the worker's script has no place for its files and version");
    if (!writeFile(site / "sw.js", worker))
        return fail("cannot write into " + site.string());
    return 0;
}

// Each picture control's files under SOURCE/assets/pictures, read into `pictures`; a
// fault, if any.
std::string readPictures(const fs::path& source, std::vector<PictureFile>& pictures) {
    for (const cinco::form::Control& c : cinco::form::kControls) {
        if (c.kind != cinco::form::Kind::Picture)
            continue;
        // The page shows each picture at the size of its density-1 rendition,
        // and every other rendition has that size times its density.
        // A picture with words has its renditions in every language, all of one size.
        PictureFile p{std::string(c.name)};
        for (const std::string_view language : cinco::text::languages())
            for (const int density : cinco::kRenditionDensities) {
                std::string data;
                int width = 0, height = 0;
                const fs::path file = source / "assets/pictures" /
                                      cinco::renditionFileName(p.control, density, language);
                if (!readFile(file, data) || !pngSize(data, width, height))
                    return "no PNG picture at " + file.string();
                if (density == 1 && p.width == 0) {
                    p.width = width;
                    p.height = height;
                }
                if (cinco::renditionSize({p.width, p.height}, density) !=
                    cinco::PicSize{width, height})
                    return file.string() + " is not " + std::to_string(density) +
                           " times the size of the picture on screen";
            }
        pictures.push_back(p);
    }
    return {};
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--layout") {
        std::vector<PictureFile> pictures;
        if (const std::string fault = readPictures(argv[2], pictures); !fault.empty())
            return fail(fault);
        std::fputs(cinco::web::description(pictures).c_str(), stdout);
        return 0;
    }
    if (argc == 5 && std::string_view(argv[1]) == "--service-worker") {
        std::string list, script;
        if (!readFile(argv[3], list))
            return fail(std::string("cannot read ") + argv[3]);
        if (!readFile(argv[4], script))
            return fail(std::string("cannot read ") + argv[4]);
        std::vector<std::string> written;
        for (std::size_t at = 0, end; at < list.size(); at = end + 1) {
            end = std::min(list.find('\n', at), list.size());
            if (end > at)
                written.emplace_back(list, at, end - at);
        }
        return writeServiceWorker(argv[2], written, script);
    }
    if (argc < 4)
        return fail("usage: cinco-site SITE_DIR SOURCE_DIR SOURCE_ARCHIVE FONT_FILE...\n"
                    "       cinco-site --service-worker SITE_DIR FILE_LIST WORKER_SCRIPT\n"
                    "       cinco-site --layout SOURCE_DIR");
    const fs::path site = argv[1];
    const fs::path source = argv[2];
    const std::string archive = argv[3];

    // The phone's grid must place the window's controls as they are.
    if (const std::vector<std::string> faults = cinco::phone::faults(cinco::phone::kCells);
        !faults.empty()) {
        std::string all = "the phone layout disagrees with the window:";
        for (const std::string& f : faults)
            all += "\n  " + f;
        return fail(all);
    }

    std::vector<PictureFile> pictures;
    if (const std::string fault = readPictures(source, pictures); !fault.empty())
        return fail(fault);
    // Every face the window names must be carried by the site.
    for (auto role : {cinco::form::FontRole::Default, cinco::form::FontRole::Question,
                      cinco::form::FontRole::ScoreTitle, cinco::form::FontRole::Score}) {
        const auto family = cinco::form::font(role).family;
        if (std::none_of(cinco::web::kFontFiles.begin(), cinco::web::kFontFiles.end(),
                         [family](const auto& f) { return f.family == family; }))
            return fail("no font file for the face \"" + std::string(family) + "\"");
    }

    // Each wrapping label's captions in the lines the window wraps them in, in the
    // language in use.
    std::vector<std::pair<std::string, std::string>> faces; // label, its face's file
    for (const cinco::form::Control& c : cinco::form::kControls) {
        if (c.sizing != cinco::form::Sizing::WrapToWidth)
            continue;
        const cinco::form::Font font = cinco::form::font(c.font);
        std::string face;
        for (const cinco::form::StandIn& s : cinco::form::kStandIns)
            for (int i = 4; i < argc && face.empty(); ++i)
                if (s.design == font.family && fs::path(argv[i]).stem() == s.file &&
                    !readFile(argv[i], face))
                    return fail(std::string("cannot read ") + argv[i]);
        if (face.empty())
            return fail("no font file for the face \"" + std::string(font.family) + "\"");
        faces.emplace_back(std::string(c.name), std::move(face));
    }
    const auto wrapped = [&faces](cinco::web::LabelLines& lines) {
        for (const auto& [name, face] : faces) {
            const cinco::form::Control& c = *cinco::form::find(name);
            const cinco::form::Font font = cinco::form::font(c.font);
            auto& captions =
                lines.emplace_back(name, std::vector<std::vector<std::string>>{}).second;
            for (const std::string& caption : cinco::web::wrappedCaptions(c.name)) {
                captions.push_back(
                    cinco::web::wrapLines(face, font.pixels, caption, c.geometry.width));
                if (captions.back().empty())
                    return false;
            }
        }
        return true;
    };

    cinco::web::PageFiles files;
    for (auto [file, text] : {std::pair{"web/js/page.js", &files.script},
                              {"web/css/window.css", &files.window},
                              {"web/css/phone.css", &files.phone},
                              {"web/css/credits.css", &files.credits}})
        if (!readFile(source / file, *text))
            return fail(std::string("no ") + file + " in " + source.string());
    std::string credits;
    if (!readFile(source / "CREDITS.md", credits))
        return fail("no CREDITS.md in " + source.string());
    // The game's own licence (LICENSE, copied by the build), then the others.
    std::vector<std::string> licences;
    for (const auto& entry : fs::directory_iterator(source / "LICENSES"))
        licences.push_back(entry.path().filename().string());
    std::sort(licences.begin(), licences.end());
    licences.insert(licences.begin(), "GPL-2.0-or-later.txt");

    // One page of each kind in every language, in its own folder.
    for (const cinco::web::Edition& edition : cinco::web::editions()) {
        cinco::text::use(edition.language);
        cinco::web::LabelLines lines;
        if (!wrapped(lines))
            return fail("cannot read the widths of the question's face");
        const fs::path folder = site / edition.folder;
        fs::create_directories(folder);
        if (!writeFile(folder / "index.html",
                       cinco::web::indexPage(edition, pictures, files, lines)) ||
            !writeFile(folder / "credits.html",
                       cinco::web::creditsPage(edition, files, credits, licences, archive)) ||
            !writeFile(folder / "manifest.webmanifest", cinco::web::manifest(edition)))
            return fail("cannot write into " + folder.string());
    }
    return 0;
}
