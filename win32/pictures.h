// pictures.h: the six puzzle pictures, from the program's resources: unpacked, or decoded with WIC.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "fitting.h"

#include <windows.h>

#include <wincodec.h>
#include <wrl/client.h>

#include <span>
#include <string>
#include <string_view>

namespace cinco::win32 {

// The PNG file of a control's picture in its rendition for `density` (1 or 2), as
// the program carries it; empty for a name without one. The one place that says
// where pictures come from.
std::span<const std::byte> pictureFile(HINSTANCE instance, std::string_view control, int density);
// The same rendition's pixels packed by runs (pixel_runs.h), which the program
// carries for the picture its first paint shows; empty for the others.
std::span<const std::byte> pictureRuns(HINSTANCE instance, std::string_view control, int density);

// Pictures rendered at the size they are drawn: from the rendition of the density
// asked for (renditionDensity() of the screen's), as it is where it matches,
// otherwise scaled with good filtering. A rendition carried packed by runs is unpacked where it
// matches; WIC's factory is made the first time a picture needs decoding.
// Nothing is kept but the bitmap handed out. Everything on the thread that made it.
class PictureStore {
public:
    explicit PictureStore(HINSTANCE instance) : instance_(instance) {}
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    // The picture's size on screen at 96 dots per inch: its density-1 rendition's,
    // read from the file's header ({0, 0} for a name without a picture).
    PicSize size(std::string_view control) const;
    // A new top-down 32-bit bitmap of the picture at width x height, from its
    // rendition for `density`, or null.
    HBITMAP render(std::string_view control, int width, int height, int density);

private:
    HINSTANCE instance_;
    Microsoft::WRL::ComPtr<IWICImagingFactory> factory_;
};

} // namespace cinco::win32
