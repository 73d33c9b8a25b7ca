// Pictures carried already decoded: what the first frame shows is drawn straight from the
// program's memory, with no decoder to start. SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringView>

namespace cinco {

// A "pixels" file is a 16-byte header, then the image's rows, top to bottom, 4 bytes
// a pixel in the byte order of a QImage of its format on this machine:
//   "CPIX"   magic
//   uint32   width
//   uint32   height
//   uint32   format: QImage::Format_RGB32 or QImage::Format_ARGB32
// The numbers are in the machine's byte order: the files are made by the build, for
// the program built beside them, and never leave it.
inline constexpr int kPixelsHeaderSize = 16;

// The file of `image` (converted to RGB32, or ARGB32 where it has an alpha channel).
QByteArray pixelsFile(const QImage& image);

// The image a pixels file holds, reading the bytes where they lie, without a copy:
// they must outlive the image. A null image for anything that is not a whole pixels
// file, or whose rows do not start on a 4-byte boundary.
QImage imageFromPixels(const uchar* data, qsizetype size);

// The image of a pixels file among the program's resources, uncompressed, as
// imageFromPixels() reads it; a null image where there is none.
QImage pixelsResource(const QString& path);

// Lets go of the memory a pixels resource (pixelsResource()) holds once it has been
// read: the program's pages of it are read back from its file if it is read again.
// Any image still reading it stays valid.
void forgetPixelsResource(const QString& path);

// Resource path of a rendition carried decoded: ":/pictures/<controlName>@<density>x.pixels".
// The build makes these for the first frame's picture alone.
QString decodedRenditionPath(QStringView controlName, int density);

} // namespace cinco
