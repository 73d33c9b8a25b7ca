// Pixel runs: packing and unpacking. SPDX-License-Identifier: GPL-2.0-or-later
#include "pixel_runs.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace cinco {

namespace {

constexpr char kMagic[4] = {'C', 'R', 'U', 'N'};
constexpr std::size_t kPixel = 4;
constexpr std::size_t kMostPerRecord = 0x8000;
constexpr std::uint16_t kRunBit = 0x8000;
// The largest picture a runs file may tell: a 32-bit bitmap of 16384 x 16384.
constexpr std::uint64_t kMostPixels = std::uint64_t(16384) * 16384;

std::uint32_t readLe(const std::byte* at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | std::to_integer<std::uint32_t>(at[i]);
    return v;
}

void appendLe(std::vector<std::byte>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(std::byte((v >> (8 * i)) & 0xffu));
}

// `count` pixels from the file into words; on a little-endian machine a plain copy.
void readPixels(const std::byte* from, std::size_t count, std::uint32_t* to) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(to, from, count * kPixel);
    } else {
        for (std::size_t i = 0; i < count; ++i)
            to[i] = readLe(from + i * kPixel, 4);
    }
}

} // namespace

std::string pixelRunsFileName(std::string_view pngFileName) {
    if (pngFileName.ends_with(".png"))
        pngFileName.remove_suffix(4);
    std::string name(pngFileName);
    name += ".runs";
    return name;
}

PicSize pixelRunsSize(std::span<const std::byte> file) {
    if (file.size() < kPixelRunsHeaderSize || std::memcmp(file.data(), kMagic, 4) != 0)
        return {};
    const std::uint32_t w = readLe(file.data() + 4, 4), h = readLe(file.data() + 8, 4);
    if (w == 0 || h == 0 || std::uint64_t(w) * h > kMostPixels)
        return {};
    return {int(w), int(h)};
}

bool unpackPixelRuns(std::span<const std::byte> file, std::span<std::uint32_t> pixels) {
    const PicSize size = pixelRunsSize(file);
    if (size.width == 0 || pixels.size() != std::size_t(size.width) * std::size_t(size.height))
        return false;
    std::size_t in = kPixelRunsHeaderSize, out = 0;
    while (out < pixels.size()) {
        if (file.size() - in < 2)
            return false;
        const std::uint32_t n = readLe(file.data() + in, 2);
        in += 2;
        const std::size_t count = (n & ~std::uint32_t(kRunBit)) + 1;
        if (count > pixels.size() - out)
            return false;
        if (n & kRunBit) {
            if (file.size() - in < kPixel)
                return false;
            std::fill_n(pixels.data() + out, count, readLe(file.data() + in, 4));
            in += kPixel;
        } else {
            if ((file.size() - in) / kPixel < count)
                return false;
            readPixels(file.data() + in, count, pixels.data() + out);
            in += count * kPixel;
        }
        out += count;
    }
    return in == file.size();
}

bool pixelRunsOpaque(std::span<const std::byte> file) {
    const PicSize size = pixelRunsSize(file);
    if (size.width == 0)
        return false;
    const std::size_t total = std::size_t(size.width) * std::size_t(size.height);
    std::size_t in = kPixelRunsHeaderSize, out = 0;
    std::uint32_t all = 0xffffffffu; // every pixel's bits, and-ed
    while (out < total) {
        if (file.size() - in < 2)
            return false;
        const std::uint32_t n = readLe(file.data() + in, 2);
        in += 2;
        const std::size_t count = (n & ~std::uint32_t(kRunBit)) + 1;
        const std::size_t stored = n & kRunBit ? 1 : count;
        if (count > total - out || (file.size() - in) / kPixel < stored)
            return false;
        for (const std::byte* at = file.data() + in; at != file.data() + in + stored * kPixel;
             at += kPixel) {
            std::uint32_t word;
            std::memcpy(&word, at, kPixel);
            all &= word;
        }
        in += stored * kPixel;
        out += count;
    }
    // The alpha byte of each little-endian pixel is its last.
    const std::uint32_t alpha =
        std::endian::native == std::endian::little ? all >> 24 : all & 0xffu;
    return in == file.size() && alpha == 0xffu;
}

bool unpackPixelRunsRect(std::span<const std::byte> file, int left, int top, int width, int height,
                         std::span<std::uint32_t> to, std::size_t stride) {
    const PicSize size = pixelRunsSize(file);
    if (size.width == 0 || left < 0 || top < 0 || width <= 0 || height <= 0 ||
        left > size.width - width || top > size.height - height || stride < std::size_t(width) ||
        to.size() < std::size_t(height - 1) * stride + std::size_t(width))
        return false;
    const int right = left + width, bottom = top + height;
    std::size_t in = kPixelRunsHeaderSize;
    int row = 0, column = 0; // of the next pixel the file tells
    while (row < bottom) {
        if (file.size() - in < 2)
            return false;
        const std::uint32_t n = readLe(file.data() + in, 2);
        in += 2;
        std::size_t count = (n & ~std::uint32_t(kRunBit)) + 1;
        const bool run = n & kRunBit;
        if ((file.size() - in) / kPixel < (run ? 1 : count))
            return false;
        const std::byte* from = file.data() + in;
        in += (run ? 1 : count) * kPixel;
        // The record, row by row, and of each row the part inside the rectangle.
        while (count > 0 && row < bottom) {
            if (row >= size.height)
                return false;
            const int along = int(std::min(count, std::size_t(size.width - column)));
            const int start = std::max(column, left), end = std::min(column + along, right);
            if (row >= top && start < end) {
                std::uint32_t* target =
                    to.data() + std::size_t(row - top) * stride + std::size_t(start - left);
                if (run)
                    std::fill_n(target, end - start, readLe(from, 4));
                else
                    readPixels(from + std::size_t(start - column) * kPixel,
                               std::size_t(end - start), target);
            }
            if (!run)
                from += std::size_t(along) * kPixel;
            count -= std::size_t(along);
            column += along;
            if (column == size.width) {
                column = 0;
                ++row;
            }
        }
    }
    return true;
}

std::vector<std::byte> packPixelRuns(PicSize size, std::span<const std::uint32_t> pixels) {
    if (size.width <= 0 || size.height <= 0 ||
        std::uint64_t(size.width) * std::uint64_t(size.height) > kMostPixels ||
        pixels.size() != std::size_t(size.width) * std::size_t(size.height))
        return {};
    const auto* magic = reinterpret_cast<const std::byte*>(kMagic);
    std::vector<std::byte> out(magic, magic + sizeof kMagic);
    appendLe(out, std::uint32_t(size.width), 4);
    appendLe(out, std::uint32_t(size.height), 4);
    const std::size_t total = pixels.size();
    // How many pixels alike start at i, up to a record's worth.
    const auto runAt = [&](std::size_t i) {
        std::size_t j = i + 1;
        while (j < total && j - i < kMostPerRecord && pixels[j] == pixels[i])
            ++j;
        return j - i;
    };
    std::size_t i = 0;
    while (i < total) {
        const std::size_t run = runAt(i);
        // Two pixels alike cost a record of their own as much as they save.
        if (run >= 3) {
            appendLe(out, std::uint32_t(kRunBit | (run - 1)), 2);
            appendLe(out, pixels[i], 4);
            i += run;
            continue;
        }
        // Pixels as they are, up to the next run worth its record.
        std::size_t end = i + run;
        while (end < total && end - i < kMostPerRecord && runAt(end) < 3)
            end += 1;
        appendLe(out, std::uint32_t(end - i - 1), 2);
        for (; i < end; ++i)
            appendLe(out, pixels[i], 4);
    }
    return out;
}

} // namespace cinco
