// Pixel runs: a picture carried decoded, its pixels packed by runs, small enough to carry in a
// program and quick to unpack without an image decoder. SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "fitting.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cinco {

// A runs file is a 12-byte header, then records until every pixel is told, rows top
// to bottom:
//   "CRUN"   magic
//   uint32   width, little-endian
//   uint32   height, little-endian
// Each record starts with a little-endian uint16 n. With its top bit set, the next
// pixel stands for (n & 0x7fff) + 1 pixels alike; otherwise n + 1 pixels follow.
// A pixel is a little-endian uint32 0xAARRGGBB, alpha premultiplied: in memory on a
// little-endian machine blue, green, red, alpha, the rows of a 32-bit Windows bitmap.
// The file is the same on every machine; the pixels it unpacks to are words in the
// machine's own order, as a QImage of Format_ARGB32_Premultiplied holds them.
//
// The files are committed beside the PNGs they hold the pixels of ("img_lv0@1x.runs"
// beside "img_lv0@1x.png"), written by the picture painter (tools/generate), and
// carried by every native front end for what its first frame shows.
inline constexpr std::size_t kPixelRunsHeaderSize = 12;

// The runs file beside a PNG: "img_lv0@1x.png" gives "img_lv0@1x.runs".
std::string pixelRunsFileName(std::string_view pngFileName);

// The picture's size, read from a runs file's header; {0, 0} for anything that
// does not start as one.
PicSize pixelRunsSize(std::span<const std::byte> file);

// Unpacks a runs file into `pixels`, which holds exactly width x height pixels.
// False, with `pixels` in no particular state, for a file that is not whole (short,
// over-long, or telling more or fewer pixels than its header) or a `pixels` of
// another size. Nothing is read or written outside `file` and `pixels`.
bool unpackPixelRuns(std::span<const std::byte> file, std::span<std::uint32_t> pixels);

// The runs file of width x height pixels, rows top to bottom, packed tightly.
// Empty for a size that `pixels` does not match.
std::vector<std::byte> packPixelRuns(PicSize size, std::span<const std::uint32_t> pixels);

} // namespace cinco
