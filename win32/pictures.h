// pictures.h: the six puzzle pictures, decoded from the program's resources with WIC.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "fitting.h"

#include <windows.h>

#include <wincodec.h>
#include <wrl/client.h>

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace cinco::win32 {

// The PNG file of a control's picture, as the program carries it; empty for a
// name without one. The one place that says where pictures come from.
std::span<const std::byte> pictureFile(HINSTANCE instance, std::string_view control);

// Pictures decoded once, kept at their own size, and rendered at any size with
// good filtering. Everything on the thread that made it.
class PictureStore {
public:
    explicit PictureStore(HINSTANCE instance);
    ~PictureStore();
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    bool isDecoded(std::string_view control) const;
    // Decodes the picture if it is not yet; false where it cannot be.
    bool decode(std::string_view control);
    // The picture's own size in pixels ({0, 0} where it cannot be decoded).
    PicSize size(std::string_view control);
    // A new top-down 32-bit bitmap of the picture scaled to width x height, or null.
    HBITMAP render(std::string_view control, int width, int height);

private:
    HINSTANCE instance_;
    bool comStarted_ = false;
    Microsoft::WRL::ComPtr<IWICImagingFactory> factory_;
    std::map<std::string, Microsoft::WRL::ComPtr<IWICBitmap>, std::less<>> decoded_;
};

} // namespace cinco::win32
