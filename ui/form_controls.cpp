// form_controls.cpp: the six operations the rules redraw a level with, on the window's widgets.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "form_controls.h"

#include "widgets/auto_label.h"

#include <QAbstractButton>
#include <QSignalBlocker>
#include <QWidget>

namespace cinco {

namespace {

QString qstr(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

void FormControls::collect() {
    byName_.clear();
    for (QWidget* w : window_.findChildren<QWidget*>())
        if (!w->objectName().isEmpty())
            byName_.insert(w->objectName(), w);
}

QWidget* FormControls::widget(std::string_view name) const {
    QWidget* w = byName_.value(qstr(name));
    if (!w)
        qFatal("The window has no control named \"%.*s\"", int(name.size()), name.data());
    return w;
}

void FormControls::setCaption(std::string_view name, std::string_view text) {
    QWidget* w = widget(name);
    if (auto* l = qobject_cast<AutoLabel*>(w))
        l->setCaption(qstr(text));
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(qstr(text));
}

std::string FormControls::caption(std::string_view name) const {
    QWidget* w = widget(name);
    if (auto* l = qobject_cast<AutoLabel*>(w))
        return l->caption().toStdString();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text().toStdString();
    return {};
}

void FormControls::show(std::string_view name) {
    widget(name)->setVisible(true);
}

void FormControls::hide(std::string_view name) {
    QWidget* w = widget(name);
    // Take the focus back to the window first: left to itself, the toolkit would
    // pass it along the tab chain as the control goes.
    if (const QWidget* focus = window_.focusWidget();
        focus && (focus == w || w->isAncestorOf(focus)))
        window_.setFocus(Qt::OtherFocusReason);
    w->setVisible(false);
}

bool FormControls::isChecked(std::string_view name) const {
    auto* box = qobject_cast<QAbstractButton*>(widget(name));
    return box && box->isChecked();
}

void FormControls::clearCheck(std::string_view name) {
    // Unticked without a signal: the rules report the change to themselves.
    if (auto* box = qobject_cast<QAbstractButton*>(widget(name))) {
        const QSignalBlocker quiet(box);
        box->setChecked(false);
    }
}

} // namespace cinco
