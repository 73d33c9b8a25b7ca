// focus_ink.h: the focus mark read back from a front end's pixels, for the Qt and Windows tests.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "rect.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace cinco::testing {

// The pixels of one colour in an image of width x height, read as 0xRRGGBB by at(x, y):
// their bounding box, how many there are, and how many lie off that box's rim, `rim`
// pixels wide (none, for a ring).
struct Ink {
    Rect box;
    int count = 0;
    int offRim = 0;
};

template <typename At> Ink inkOf(int width, int height, const At& at, std::uint32_t rgb, int rim) {
    Ink ink;
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (at(x, y) == rgb) {
                ++ink.count;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (!ink.count)
        return ink;
    ink.box = {left, top, right - left + 1, bottom - top + 1};
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (at(x, y) == rgb && std::min({x - left, right - x, y - top, bottom - y}) >= rim)
                ++ink.offRim;
    return ink;
}

// The bounding box of the pixels inside a ring's rim (`rim` wide) that are not `face`:
// what the ring goes round. Empty when there are none.
template <typename At> Rect inkInside(const Rect& ring, int rim, const At& at, std::uint32_t face) {
    int left = ring.right(), top = ring.bottom(), right = -1, bottom = -1;
    for (int y = ring.top + rim; y < ring.bottom() - rim; ++y)
        for (int x = ring.left + rim; x < ring.right() - rim; ++x)
            if (at(x, y) != face) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    return right < 0 ? Rect{} : Rect{left, top, right - left + 1, bottom - top + 1};
}

// Whether `outer` holds all of `inner`.
constexpr bool contains(const Rect& outer, const Rect& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

// How far a pixel is from every blend of `face` and `text`, as anti-aliased text on a
// face is drawn: the largest channel's distance to the nearest blend, of 255.
inline double offBlend(std::uint32_t pixel, std::uint32_t face, std::uint32_t text) {
    const auto channel = [](std::uint32_t rgb, int i) {
        return double((rgb >> (16 - 8 * i)) & 0xFF);
    };
    double along = 0, length = 0;
    for (int i = 0; i < 3; ++i) {
        const double d = channel(text, i) - channel(face, i);
        along += (channel(pixel, i) - channel(face, i)) * d;
        length += d * d;
    }
    const double t = std::clamp(along / length, 0.0, 1.0);
    double off = 0;
    for (int i = 0; i < 3; ++i) {
        const double blend = channel(face, i) + t * (channel(text, i) - channel(face, i));
        off = std::max(off, std::abs(channel(pixel, i) - blend));
    }
    return off;
}

} // namespace cinco::testing
