// faces.cpp: finds the design's faces on the system, or loads the embedded stand-ins.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "faces.h"

#include "text.h"

namespace cinco::win32 {

namespace {

// The face the program carries for each of the design's, and its own family name.
struct StandIn {
    std::string_view design;
    const wchar_t* resource;
    const wchar_t* family;
};
constexpr std::array<StandIn, 3> kStandIns{{
    {"Tahoma", L"FACE_TAHOMA", L"Tahoma"},
    {"Times New Roman", L"FACE_SERIF", L"Liberation Serif"},
    {"Arial Narrow", L"FACE_NARROW", L"Liberation Sans Narrow"},
}};

int CALLBACK found(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool systemHas(const std::wstring& family) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    family.copy(wanted.lfFaceName, LF_FACESIZE - 1);
    bool has = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, found, reinterpret_cast<LPARAM>(&has), 0);
    ReleaseDC(nullptr, screen);
    return has;
}

bool loadEmbedded(HINSTANCE instance, const wchar_t* resource) {
    HRSRC found = FindResourceW(instance, resource, MAKEINTRESOURCEW(10)); // RT_RCDATA
    HGLOBAL data = found ? LoadResource(instance, found) : nullptr;
    if (!data)
        return false;
    DWORD faces = 0;
    return AddFontMemResourceEx(LockResource(data), SizeofResource(instance, found), nullptr,
                                &faces) != nullptr;
}

} // namespace

std::wstring familyFor(HINSTANCE instance, form::FontRole role) {
    const std::string_view design = form::font(role).family;
    for (const StandIn& s : kStandIns) {
        if (s.design != design)
            continue;
        static std::array<int, kStandIns.size()> known{}; // 0 unknown, 1 system, 2 embedded
        int& k = known[std::size_t(&s - kStandIns.data())];
        if (k == 0)
            k = systemHas(widen(design)) ? 1 : loadEmbedded(instance, s.resource) ? 2 : 1;
        return k == 2 ? s.family : widen(design);
    }
    return widen(design);
}

void Faces::build(int dpi) {
    release();
    for (form::FontRole role : {form::FontRole::Default, form::FontRole::Question,
                                form::FontRole::ScoreTitle, form::FontRole::Score}) {
        LOGFONTW f{};
        f.lfHeight = -MulDiv(form::font(role).pixels, dpi, 96); // the em, in pixels
        f.lfWeight = FW_NORMAL;
        f.lfCharSet = DEFAULT_CHARSET;
        f.lfQuality = CLEARTYPE_QUALITY;
        familyFor(instance_, role).copy(f.lfFaceName, LF_FACESIZE - 1);
        fonts_[std::size_t(role)] = CreateFontIndirectW(&f);
    }
}

void Faces::release() {
    for (HFONT& f : fonts_) {
        if (f)
            DeleteObject(f);
        f = nullptr;
    }
}

} // namespace cinco::win32
