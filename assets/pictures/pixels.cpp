// pixels.cpp: pictures carried already decoded.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "pixels.h"

#include <QResource>

#include <cstdint>
#include <cstring>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace cinco {

namespace {

constexpr char kMagic[4] = {'C', 'P', 'I', 'X'};
// Far beyond any picture of the game; keeps width * height * 4 well inside qsizetype.
constexpr std::uint32_t kMaxSide = 1 << 14;

std::uint32_t readWord(const uchar* at) {
    std::uint32_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

} // namespace

QByteArray pixelsFile(const QImage& image) {
    const QImage::Format format =
        image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const QImage converted = image.convertToFormat(format);
    const std::uint32_t header[3] = {std::uint32_t(converted.width()),
                                     std::uint32_t(converted.height()), std::uint32_t(format)};
    const qsizetype row = qsizetype(converted.width()) * 4;
    QByteArray file;
    file.reserve(kPixelsHeaderSize + row * converted.height());
    file.append(kMagic, sizeof kMagic);
    file.append(reinterpret_cast<const char*>(header), sizeof header);
    for (int y = 0; y < converted.height(); ++y)
        file.append(reinterpret_cast<const char*>(converted.constScanLine(y)), row);
    return file;
}

QImage imageFromPixels(const uchar* data, qsizetype size) {
    if (!data || size < kPixelsHeaderSize || std::memcmp(data, kMagic, sizeof kMagic) != 0)
        return {};
    const std::uint32_t width = readWord(data + 4);
    const std::uint32_t height = readWord(data + 8);
    const std::uint32_t format = readWord(data + 12);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide ||
        (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32))
        return {};
    const qsizetype row = qsizetype(width) * 4;
    if (size != kPixelsHeaderSize + row * qsizetype(height))
        return {};
    const uchar* pixels = data + kPixelsHeaderSize;
    // The painter reads a pixel as one 32-bit word.
    if (reinterpret_cast<std::uintptr_t>(pixels) % 4 != 0)
        return {};
    return QImage(pixels, int(width), int(height), row, QImage::Format(format));
}

QImage pixelsResource(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return imageFromPixels(resource.data(), resource.size());
}

void forgetPixelsResource(const QString& path) {
#ifdef __linux__
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return;
    // The whole pages inside the resource, which is part of the program's
    // read-only data: the kernel drops them from the process and reads them again
    // from the program's file on the next touch.
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(resource.data());
    const std::uintptr_t first = (start + page - 1) / page * page;
    const std::uintptr_t end = (start + std::uintptr_t(resource.size())) / page * page;
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
#else
    Q_UNUSED(path);
#endif
}

QString decodedRenditionPath(QStringView controlName, int density) {
    QString path = QStringLiteral(":/pictures/");
    path += controlName;
    path += QStringLiteral("@%1x.pixels").arg(density);
    return path;
}

} // namespace cinco
