// accessibility.cpp: the accessible roles of the window, its pictures and its panel.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "accessibility.h"

#include "Unit1.h"
#include "widgets/bevel_panel.h"
#include "widgets/picture_box.h"

#include <QAccessibleWidget>

#include <utility>

namespace cinco {

namespace {

// Qt asks this for each class of an object, the most derived first, before its own
// factories: answering for exactly these classes leaves every other control to Qt.
QAccessibleInterface* roleFactory(const QString& className, QObject* object) {
    const std::pair<const QMetaObject*, QAccessible::Role> roles[] = {
        {&TForm1::staticMetaObject, QAccessible::Window},
        {&PictureBox::staticMetaObject, QAccessible::Graphic},
        {&BevelPanel::staticMetaObject, QAccessible::Pane},
    };
    for (auto [meta, role] : roles)
        if (className == QLatin1String(meta->className()) && object->isWidgetType())
            return new QAccessibleWidget(static_cast<QWidget*>(object), role);
    return nullptr;
}

} // namespace

void installAccessibleRoles() {
    QAccessible::installFactory(roleFactory);
}

} // namespace cinco
