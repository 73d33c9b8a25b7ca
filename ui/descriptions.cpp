// descriptions.cpp: the pictures' descriptions as Qt strings, from the toolkit-free texts.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "descriptions.h"

#include "picture_text.h"

namespace cinco {

QString pictureName(QStringView control) {
    return QString::fromStdString(picture_text::name(control.toString().toStdString()));
}

QString pictureDescription(QStringView control) {
    return QString::fromStdString(picture_text::description(control.toString().toStdString()));
}

} // namespace cinco
