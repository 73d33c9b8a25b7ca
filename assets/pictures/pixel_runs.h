// Pixel runs: a picture's pixels packed by runs, small enough to carry in a program and quick to
// unpack without an image decoder. SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "fitting.h"

#include <cstddef>
#include <span>
#include <vector>

namespace cinco {

// A runs file is a 12-byte header, then records until every pixel is told, rows top
// to bottom:
//   "CRUN"   magic
//   uint32   width, little-endian
//   uint32   height, little-endian
// Each record starts with a little-endian uint16 n. With its top bit set, the next
// pixel stands for (n & 0x7fff) + 1 pixels alike; otherwise n + 1 pixels follow.
// A pixel is 4 bytes, blue, green, red, alpha (premultiplied): the rows of a 32-bit
// Windows bitmap, and of a QImage of Format_ARGB32_Premultiplied on a little-endian
// machine. The files are committed beside the PNGs they are made from, and read on
// any machine.
inline constexpr std::size_t kPixelRunsHeaderSize = 12;

// The picture's size, read from a runs file's header; {0, 0} for anything that
// does not start as one.
PicSize pixelRunsSize(std::span<const std::byte> file);

// Unpacks a runs file into `pixels`, which holds exactly width x height pixels of 4
// bytes. False, with `pixels` in no particular state, for a file that is not whole
// (short, over-long, or telling more or fewer pixels than its header) or a `pixels`
// of another size.
bool unpackPixelRuns(std::span<const std::byte> file, std::span<std::byte> pixels);

// The runs file of width x height pixels of 4 bytes, rows top to bottom, packed
// tightly. Empty for a size that `pixels` does not match.
std::vector<std::byte> packPixelRuns(PicSize size, std::span<const std::byte> pixels);

} // namespace cinco
