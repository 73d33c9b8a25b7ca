// lines.cpp: a wrapping label's lines, decided here from the face's own widths, so that no
// browser wraps them again. SPDX-License-Identifier: GPL-2.0-or-later
//
// Browsers lay text out with widths of their own: one kerns a face where another
// does not, one rounds each letter to hinted whole pixels at small sizes. A line
// that fits with a pixel to spare in one engine then wraps a word sooner in the
// next. The window measures at the face's design widths, with its kerning
// pairs, and adds words to a line while it fits; the page's lines are cut the
// same way, at build time, from the same font file.
#include "form.h"
#include "game.h"
#include "site.h"
#include "texts.h"
#include "wrap.h"

#include <cstdint>
#include <map>
#include <optional>

namespace cinco::web {

namespace {

// The advance widths and kerning pairs of a TrueType face, in its units.
class FaceWidths {
public:
    static std::optional<FaceWidths> read(std::string_view font) {
        FaceWidths f;
        f.data_ = font;
        if (!f.parse())
            return std::nullopt;
        return f;
    }

    // The width of `text` (UTF-8) at `pixels` per em.
    double width(std::string_view text, double pixels) const {
        std::int64_t units = 0;
        int previous = -1;
        for (std::size_t i = 0; i < text.size();) {
            const int glyph = glyphOf(nextCodePoint(text, i));
            units += advance(glyph);
            if (previous >= 0)
                if (auto k = kerning_.find(std::uint32_t(previous) << 16 | glyph);
                    k != kerning_.end())
                    units += k->second;
            previous = glyph;
        }
        return units * pixels / unitsPerEm_;
    }

private:
    std::uint32_t u16(std::size_t at) const {
        return at + 2 <= data_.size()
                   ? std::uint32_t(std::uint8_t(data_[at])) << 8 | std::uint8_t(data_[at + 1])
                   : 0;
    }
    std::uint32_t u32(std::size_t at) const { return u16(at) << 16 | u16(at + 2); }
    std::int16_t s16(std::size_t at) const { return std::int16_t(u16(at)); }

    std::size_t table(std::string_view tag) const {
        const std::uint32_t count = u16(4);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::size_t record = 12 + 16 * i;
            if (data_.substr(record, 4) == tag)
                return u32(record + 8);
        }
        return 0;
    }

    bool parse() {
        const std::size_t head = table("head"), hhea = table("hhea"), hmtx = table("hmtx"),
                          cmap = table("cmap");
        if (!head || !hhea || !hmtx || !cmap)
            return false;
        unitsPerEm_ = u16(head + 18);
        hmtx_ = hmtx;
        metrics_ = u16(hhea + 34);
        // The Unicode map of format 4 (the BMP, which every text of the game is in).
        for (std::uint32_t i = 0, n = u16(cmap + 2); i < n && !cmap4_; ++i) {
            const std::size_t sub = cmap + u32(cmap + 4 + 8 * i + 4);
            const std::uint32_t platform = u16(cmap + 4 + 8 * i);
            if (u16(sub) == 4 && (platform == 0 || platform == 3))
                cmap4_ = sub;
        }
        // The kerning pairs of the classic table (format 0), as the window applies them.
        if (const std::size_t kern = table("kern"); kern && u16(kern) == 0) {
            std::size_t sub = kern + 4;
            for (std::uint32_t t = 0, n = u16(kern + 2); t < n; ++t) {
                const std::uint32_t length = u16(sub + 2), coverage = u16(sub + 4);
                if (coverage >> 8 == 0 && (coverage & 1)) // format 0, horizontal
                    for (std::uint32_t p = 0, pairs = u16(sub + 6); p < pairs; ++p) {
                        const std::size_t at = sub + 14 + 6 * p;
                        kerning_[u32(at)] = s16(at + 4);
                    }
                sub += length;
            }
        }
        return unitsPerEm_ > 0 && metrics_ > 0 && cmap4_;
    }

    static char32_t nextCodePoint(std::string_view s, std::size_t& i) {
        const auto byte = [&](std::size_t k) { return char32_t(std::uint8_t(s[k])); };
        const char32_t b = byte(i);
        int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        char32_t c = extra ? b & (0x3F >> extra) : b;
        ++i;
        for (; extra && i < s.size(); --extra, ++i)
            c = c << 6 | (byte(i) & 0x3F);
        return c;
    }

    int glyphOf(char32_t c) const {
        if (c > 0xFFFF)
            return 0;
        const std::uint32_t segments = u16(cmap4_ + 6) / 2;
        const std::size_t ends = cmap4_ + 14, starts = ends + 2 * segments + 2,
                          deltas = starts + 2 * segments, offsets = deltas + 2 * segments;
        for (std::uint32_t s = 0; s < segments; ++s) {
            if (c > u16(ends + 2 * s))
                continue;
            if (c < u16(starts + 2 * s))
                return 0;
            const std::uint32_t offset = u16(offsets + 2 * s);
            if (offset == 0)
                return int((c + u16(deltas + 2 * s)) & 0xFFFF);
            const std::uint32_t glyph =
                u16(offsets + 2 * s + offset + 2 * (c - u16(starts + 2 * s)));
            return glyph ? int((glyph + u16(deltas + 2 * s)) & 0xFFFF) : 0;
        }
        return 0;
    }

    int advance(int glyph) const {
        return int(u16(hmtx_ + 4 * std::size_t(glyph < int(metrics_) ? glyph : metrics_ - 1)));
    }

    std::string_view data_;
    std::uint32_t unitsPerEm_ = 0, metrics_ = 0;
    std::size_t hmtx_ = 0, cmap4_ = 0;
    std::map<std::uint32_t, int> kerning_;
};

// Every caption the rules give a wrapping label, the first screen's first, in the language in use.
class Captions : public Controls {
public:
    explicit Captions(std::string_view label) : label_(label) {}
    std::vector<std::string> all;

    void setCaption(std::string_view control, std::string_view caption) override {
        if (control == label_)
            all.emplace_back(caption);
    }
    std::string caption(std::string_view) const override { return {}; }
    void show(std::string_view) override {}
    void hide(std::string_view) override {}
    bool isChecked(std::string_view) const override { return false; }
    void clearCheck(std::string_view) override {}

private:
    std::string_view label_;
};

} // namespace

std::vector<std::string> wrapLines(std::string_view font, double pixels, std::string_view text,
                                   int width) {
    const std::optional<FaceWidths> face = FaceWidths::read(font);
    if (!face)
        return {};
    const std::vector<std::string_view> lines =
        wrapWords(text, [&](std::string_view line) { return face->width(line, pixels) <= width; });
    return {lines.begin(), lines.end()};
}

std::vector<std::string> wrappedCaptions(std::string_view label) {
    const form::Control* c = form::find(label);
    if (!c)
        return {};
    Captions captions(label);
    captions.all.emplace_back(text::tr(c->caption));
    for (std::int32_t lvl = 1; lvl <= 5; ++lvl)
        updateLevel(Counters{lvl, 0, 0}, captions);
    return captions.all;
}

} // namespace cinco::web
