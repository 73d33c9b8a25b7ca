// faces.h: the window's fonts: the design's faces, or the program's own stand-ins for them.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "form.h"

#include <windows.h>

#include <array>
#include <string>

namespace cinco::win32 {

// The family a role is drawn in: the design's own where the system has it, else
// the stand-in embedded in the program, loaded from its resources for this
// process alone (never installed).
std::wstring familyFor(HINSTANCE instance, form::FontRole role);

// The four fonts of the window at one resolution, made once and kept.
class Faces {
public:
    explicit Faces(HINSTANCE instance) : instance_(instance) {}
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;
    ~Faces() { release(); }

    // Makes the fonts for `dpi` dots per inch (96: the design's sizes).
    void build(int dpi);
    HFONT font(form::FontRole role) const { return fonts_[std::size_t(role)]; }

private:
    void release();

    HINSTANCE instance_;
    std::array<HFONT, 4> fonts_{};
};

} // namespace cinco::win32
