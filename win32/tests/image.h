// image.h: screen captures and PNG files as plain pixels, through GDI and WIC.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace wintest {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // 0xRRGGBB, row by row

    std::uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

// The screen under a window's client area, as the player sees it.
Image capture(HWND window);
// A PNG file; an empty image when it cannot be read.
Image readPng(const std::wstring& path);
bool writePng(const Image& image, const std::wstring& path);
// A path of the Linux side as Wine's Z: drive sees it.
std::wstring windowsPath(const std::string& unixPath);

// The largest of the three channels' differences.
int channelDistance(std::uint32_t a, std::uint32_t b);

} // namespace wintest
