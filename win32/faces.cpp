// faces.cpp: finds the design's faces on the system, or loads the embedded stand-ins.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "faces.h"

#include "resources.h"
#include "text.h"

namespace cinco::win32 {

namespace {

// Called only when a font matches; returning 0 ends the enumeration, as one match is enough. The
// LPARAM carries the address of systemHas()'s flag, which stays false if no call comes.
int CALLBACK found(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool systemHas(const std::wstring& family) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    // copy() adds no null: stopping one short of LF_FACESIZE in a zeroed structure keeps the name
    // terminated.
    family.copy(wanted.lfFaceName, LF_FACESIZE - 1);
    bool has = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, found, reinterpret_cast<LPARAM>(&has), 0);
    ReleaseDC(nullptr, screen);
    return has;
}

// The font's handle is not kept, so a loaded face stays available until the process ends.
bool loadEmbedded(HINSTANCE instance, const wchar_t* resource) {
    const std::span<const std::byte> face = rcdata(instance, resource);
    DWORD faces = 0;
    return !face.empty() && AddFontMemResourceEx(const_cast<std::byte*>(face.data()),
                                                 DWORD(face.size()), nullptr, &faces) != nullptr;
}

} // namespace

std::wstring familyFor(HINSTANCE instance, form::FontRole role) {
    const std::string_view design = form::font(role).family;
    for (const form::StandIn& s : form::kStandIns) {
        if (s.design != design)
            continue;
        static std::array<int, form::kStandIns.size()> known{}; // 0 unknown, 1 system, 2 ours
        int& k = known[std::size_t(&s - form::kStandIns.data())];
        if (k == 0)
            k = systemHas(widen(design))                        ? 1
                : loadEmbedded(instance, widen(s.file).c_str()) ? 2
                                                                : 1;
        return widen(k == 2 ? s.family : design);
    }
    return widen(design);
}

void Faces::build(int dpi) {
    release();
    for (form::FontRole role : {form::FontRole::Default, form::FontRole::Question,
                                form::FontRole::ScoreTitle, form::FontRole::Score}) {
        LOGFONTW f{};
        // A negative height asks for the em rather than the line's cell: 16 pixels at 144 dots per
        // inch give -24.
        f.lfHeight = -MulDiv(form::font(role).pixels, dpi, 96); // the em, in pixels
        f.lfWeight = FW_NORMAL;
        f.lfCharSet = DEFAULT_CHARSET;
        f.lfQuality = CLEARTYPE_QUALITY;
        familyFor(instance_, role).copy(f.lfFaceName, LF_FACESIZE - 1);
        fonts_[std::size_t(role)] = CreateFontIndirectW(&f);
    }
}

// Nulling each handle lets build() and the destructor both call this without deleting a font
// twice.
void Faces::release() {
    for (HFONT& f : fonts_) {
        if (f)
            DeleteObject(f);
        f = nullptr;
    }
}

} // namespace cinco::win32
