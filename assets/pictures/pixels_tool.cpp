// pixels_tool.cpp: cinco-pixels IN OUT: decodes an image file once, at build time, into a
// pixels file (pixels.h). SPDX-License-Identifier: GPL-2.0-or-later
#include "pixels.h"

#include <QImage>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: cinco-pixels IN OUT\n", stderr);
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "cinco-pixels: cannot read %s\n", argv[1]);
        return 1;
    }
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    const QByteArray file = cinco::pixelsFile(image);
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size() || !out.commit()) {
        std::fprintf(stderr, "cinco-pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
