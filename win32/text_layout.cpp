// text_layout.cpp: measures text at a large size, where hinting no longer rounds widths, and scales
// down. SPDX-License-Identifier: GPL-2.0-or-later
#include "text_layout.h"

#include "wrap.h"

#include <cmath>
#include <unordered_map>

namespace cinco::win32 {

namespace {

constexpr int kMeasureEm = 2048; // pixels per em where the face is measured

// The face of `font` at kMeasureEm, and what one of its pixels is at the font's size.
class Measure {
public:
    explicit Measure(HFONT font) {
        LOGFONTW f{};
        GetObjectW(font, sizeof f, &f);
        scale_ = std::abs(f.lfHeight) / double(kMeasureEm);
        f.lfHeight = -kMeasureEm;
        big_ = CreateFontIndirectW(&f);
        dc_ = CreateCompatibleDC(nullptr);
        old_ = SelectObject(dc_, big_);
        // The face's line metrics, as the other editions take them: its typographic
        // ones where it asks for them (USE_TYPO_METRICS), else its horizontal header's.
        std::vector<char> metrics(GetOutlineTextMetricsW(dc_, 0, nullptr));
        auto* m = reinterpret_cast<OUTLINETEXTMETRICW*>(metrics.data());
        if (!metrics.empty() && GetOutlineTextMetricsW(dc_, UINT(metrics.size()), m)) {
            const bool typo = m->otmfsSelection & (1u << 7);
            const double above = typo ? m->otmAscent : m->otmMacAscent;
            const double below = typo ? -m->otmDescent : -m->otmMacDescent;
            const double gap = typo ? m->otmLineGap : m->otmMacLineGap;
            ascent_ = above * scale_;
            lineHeight_ = (above + below + gap) * scale_;
        } else {
            TEXTMETRICW t{};
            GetTextMetricsW(dc_, &t);
            ascent_ = t.tmAscent * scale_;
            lineHeight_ = (t.tmHeight + t.tmExternalLeading) * scale_;
        }
        // The face's kerning, which the other editions apply and GDI's extents leave out.
        std::vector<KERNINGPAIR> pairs(GetKerningPairsW(dc_, 0, nullptr));
        if (!pairs.empty())
            pairs.resize(GetKerningPairsW(dc_, DWORD(pairs.size()), pairs.data()));
        for (const KERNINGPAIR& k : pairs)
            kerning_[DWORD(k.wFirst) << 16 | k.wSecond] = k.iKernAmount;
    }
    ~Measure() {
        SelectObject(dc_, old_);
        DeleteDC(dc_);
        DeleteObject(big_);
    }
    Measure(const Measure&) = delete;
    Measure& operator=(const Measure&) = delete;

    double ascent() const { return ascent_; }
    double lineHeight() const { return lineHeight_; }

    // The width of a run of text at the font's size, in fractional pixels.
    double width(std::wstring_view text) const {
        SIZE size{};
        GetTextExtentPoint32W(dc_, text.data(), int(text.size()), &size);
        int kerned = 0;
        for (std::size_t i = 1; i < text.size(); ++i)
            kerned += kern(text[i - 1], text[i]);
        return (size.cx + kerned) * scale_;
    }

    // Each character's step, so that every character starts where the face puts it.
    std::vector<INT> advances(std::wstring_view text) const {
        std::vector<INT> ends(text.size()), steps(text.size());
        SIZE size{};
        GetTextExtentExPointW(dc_, text.data(), int(text.size()), 0, nullptr, ends.data(), &size);
        int placed = 0, kerned = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (i + 1 < text.size())
                kerned += kern(text[i], text[i + 1]);
            const int end = int(std::lround((ends[i] + kerned) * scale_));
            steps[i] = end - placed;
            placed = end;
        }
        return steps;
    }

private:
    int kern(wchar_t first, wchar_t second) const {
        auto it = kerning_.find(DWORD(first) << 16 | second);
        return it == kerning_.end() ? 0 : it->second;
    }

    std::unordered_map<DWORD, int> kerning_;
    HFONT big_ = nullptr;
    HDC dc_ = nullptr;
    HGDIOBJ old_ = nullptr;
    double scale_ = 1;
    double ascent_ = 0;
    double lineHeight_ = 0;
};

std::vector<std::wstring_view> paragraphs(std::wstring_view text) {
    std::vector<std::wstring_view> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != L'\r' && text[i] != L'\n')
            continue;
        out.push_back(text.substr(start, i - start));
        if (i + 1 < text.size() && text[i] == L'\r' && text[i + 1] == L'\n')
            ++i;
        start = i + 1;
    }
    return out;
}

} // namespace

TextLayout layoutText(HFONT font, std::wstring_view text, int wrapWidth) {
    const Measure m(font);
    TextLayout layout;
    layout.ascent = m.ascent();
    layout.lineHeight = m.lineHeight();
    double widest = 0;
    const auto fits = [&](std::wstring_view line) {
        return wrapWidth <= 0 || m.width(line) <= wrapWidth;
    };
    for (std::wstring_view paragraph : paragraphs(text))
        for (std::wstring_view line : wrapWords(paragraph, fits)) {
            widest = std::max(widest, m.width(line));
            layout.lines.push_back({std::wstring(line), m.advances(line)});
        }
    layout.width = int(std::ceil(widest));
    layout.height = int(std::ceil(layout.lines.size() * layout.lineHeight));
    return layout;
}

void drawText(HDC dc, HFONT font, const TextLayout& layout, int x, int y) {
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    const UINT align = SetTextAlign(dc, TA_LEFT | TA_BASELINE);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLayout::Line& line = layout.lines[i];
        const int baseline =
            y + int(std::lround(layout.ascent)) + int(std::lround(i * layout.lineHeight));
        ExtTextOutW(dc, x, baseline, 0, nullptr, line.text.c_str(), UINT(line.text.size()),
                    line.advances.data());
    }
    SetTextAlign(dc, align);
    SelectObject(dc, old);
}

} // namespace cinco::win32
