// carried_image.cpp: a picture the program carries decoded, unpacked into an image.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "carried_image.h"

#include "pixel_runs.h"

#include <QResource>

#include <cstdint>
#include <span>

namespace cinco {

QImage carriedImage(const QString& resourcePath) {
    const QResource resource(resourcePath);
    if (!resource.isValid())
        return {};
    // Stored uncompressed, this is the program's own copy, read where it lies.
    const QByteArray bytes = resource.uncompressedData();
    const std::span file(reinterpret_cast<const std::byte*>(bytes.constData()),
                         std::size_t(bytes.size()));
    const PicSize size = pixelRunsSize(file);
    if (size.width == 0)
        return {};
    QImage image(size.width, size.height, QImage::Format_ARGB32_Premultiplied);
    // A row of 32-bit pixels is never padded: the image's pixels are one span.
    if (image.isNull() ||
        !unpackPixelRuns(file, std::span(reinterpret_cast<std::uint32_t*>(image.bits()),
                                         std::size_t(size.width) * std::size_t(size.height))))
        return {};
    return image;
}

} // namespace cinco
