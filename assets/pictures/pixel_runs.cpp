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

// Reads the records after the header until `wanted` of the picture's `total` pixels
// are told, handing each to `take(first, count, run, from)`: pixels first to
// first + count - 1, all alike and told once at `from` for a run, else each in turn
// from `from`. The bytes read so far, header included; 0 for a file that ends inside
// a record or tells more pixels than the picture has.
template <typename Take>
std::size_t readRecords(std::span<const std::byte> file, std::size_t total, std::size_t wanted,
                        Take take) {
    std::size_t in = kPixelRunsHeaderSize, out = 0;
    while (out < wanted) {
        if (file.size() - in < 2)
            return 0;
        const std::uint32_t n = readLe(file.data() + in, 2);
        in += 2;
        const std::size_t count = (n & ~std::uint32_t(kRunBit)) + 1;
        const bool run = n & kRunBit;
        const std::size_t stored = run ? 1 : count;
        if (count > total - out || (file.size() - in) / kPixel < stored)
            return 0;
        take(out, count, run, file.data() + in);
        in += stored * kPixel;
        out += count;
    }
    return in;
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
    const std::size_t total = std::size_t(size.width) * std::size_t(size.height);
    if (size.width == 0 || pixels.size() != total)
        return false;
    return readRecords(file, total, total,
                       [&](std::size_t first, std::size_t count, bool run, const std::byte* from) {
                           if (run)
                               std::fill_n(pixels.data() + first, count, readLe(from, 4));
                           else
                               readPixels(from, count, pixels.data() + first);
                       }) == file.size();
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
