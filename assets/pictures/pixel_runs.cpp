// Pixel runs: packing and unpacking. SPDX-License-Identifier: GPL-2.0-or-later
#include "pixel_runs.h"

#include <cstdint>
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

bool samePixel(const std::byte* a, const std::byte* b) {
    return std::memcmp(a, b, kPixel) == 0;
}

} // namespace

PicSize pixelRunsSize(std::span<const std::byte> file) {
    if (file.size() < kPixelRunsHeaderSize || std::memcmp(file.data(), kMagic, 4) != 0)
        return {};
    const std::uint32_t w = readLe(file.data() + 4, 4), h = readLe(file.data() + 8, 4);
    if (w == 0 || h == 0 || std::uint64_t(w) * h > kMostPixels)
        return {};
    return {int(w), int(h)};
}

bool unpackPixelRuns(std::span<const std::byte> file, std::span<std::byte> pixels) {
    const PicSize size = pixelRunsSize(file);
    if (size.width == 0 ||
        pixels.size() != std::size_t(size.width) * std::size_t(size.height) * kPixel)
        return false;
    std::size_t in = kPixelRunsHeaderSize, out = 0;
    while (out < pixels.size()) {
        if (file.size() - in < 2)
            return false;
        const std::uint32_t n = readLe(file.data() + in, 2);
        in += 2;
        const std::size_t count = (n & ~std::uint32_t(kRunBit)) + 1;
        if (count * kPixel > pixels.size() - out)
            return false;
        if (n & kRunBit) {
            if (file.size() - in < kPixel)
                return false;
            for (std::size_t i = 0; i < count; ++i, out += kPixel)
                std::memcpy(pixels.data() + out, file.data() + in, kPixel);
            in += kPixel;
        } else {
            if ((file.size() - in) / kPixel < count)
                return false;
            std::memcpy(pixels.data() + out, file.data() + in, count * kPixel);
            in += count * kPixel;
            out += count * kPixel;
        }
    }
    return in == file.size();
}

std::vector<std::byte> packPixelRuns(PicSize size, std::span<const std::byte> pixels) {
    if (size.width <= 0 || size.height <= 0 ||
        std::uint64_t(size.width) * std::uint64_t(size.height) > kMostPixels ||
        pixels.size() != std::size_t(size.width) * std::size_t(size.height) * kPixel)
        return {};
    const auto* magic = reinterpret_cast<const std::byte*>(kMagic);
    std::vector<std::byte> out(magic, magic + sizeof kMagic);
    appendLe(out, std::uint32_t(size.width), 4);
    appendLe(out, std::uint32_t(size.height), 4);
    const std::size_t total = pixels.size() / kPixel;
    const auto at = [&pixels](std::size_t i) { return pixels.data() + i * kPixel; };
    // How many pixels alike start at i, up to a record's worth.
    const auto runAt = [&](std::size_t i) {
        std::size_t j = i + 1;
        while (j < total && j - i < kMostPerRecord && samePixel(at(j), at(i)))
            ++j;
        return j - i;
    };
    std::size_t i = 0;
    while (i < total) {
        const std::size_t run = runAt(i);
        // Two pixels alike cost a record of their own as much as they save.
        if (run >= 3) {
            appendLe(out, std::uint32_t(kRunBit | (run - 1)), 2);
            out.insert(out.end(), at(i), at(i) + kPixel);
            i += run;
            continue;
        }
        // Pixels as they are, up to the next run worth its record.
        std::size_t end = i + run;
        while (end < total && end - i < kMostPerRecord && runAt(end) < 3)
            end += 1;
        appendLe(out, std::uint32_t(end - i - 1), 2);
        out.insert(out.end(), at(i), at(end));
        i = end;
    }
    return out;
}

} // namespace cinco
