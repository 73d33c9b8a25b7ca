// form_controls.cpp: the six operations the rules redraw a level with, on the window's widgets.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "form_controls.h"

#include "focus.h"
#include "widgets/auto_label.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QSignalBlocker>
#include <QWidget>

namespace cinco {

namespace {

QString qstr(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

// Both maps are rebuilt from form::kControls, so the widgets must already exist under those object
// names. A missing one stops the program here, before any rule asks for it.
void FormControls::collect() {
    byName_.clear();
    names_.clear();
    for (const form::Control& c : form::kControls) {
        auto* w = window_.findChild<QWidget*>(qstr(c.name));
        if (!w)
            qFatal("The window has no control named \"%.*s\"", int(c.name.size()), c.name.data());
        byName_.insert(qstr(c.name), w);
        names_.insert(w, std::string(c.name));
    }
}

// The view points into the string held in names_, so it must not be kept across another collect().
// A null widget is not in the map and gives focus::kWindow too.
std::string_view FormControls::nameOf(const QWidget* widget) const {
    const auto it = names_.constFind(widget);
    return it == names_.constEnd() ? focus::kWindow : std::string_view(*it);
}

QWidget* FormControls::widget(std::string_view name) const {
    QWidget* w = byName_.value(qstr(name));
    if (!w)
        qFatal("The window has no control named \"%.*s\"", int(name.size()), name.data());
    return w;
}

// Only labels and buttons take a caption; for any other kind of control the call changes nothing,
// and caption() gives an empty string for it.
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

// The focus is judged while the control is still visible: focus::afterHide() gets the focused
// control's name and the one about to go, and only an answer of kWindow moves the focus.
void FormControls::hide(std::string_view name) {
    QWidget* w = widget(name);
    // Take the focus back to the window first: left to itself, the toolkit would
    // pass it along the tab chain as the control goes.
    if (const QWidget* focused = window_.focusWidget();
        focused && focus::afterHide(nameOf(focused), name) == focus::kWindow)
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
        // Blocks the box's signals until the end of this scope, so it must be declared before
        // setChecked().
        const QSignalBlocker quiet(box);
        box->setChecked(false);
    }
}

void FormControls::announce(std::string_view text) {
    QWidget* score = widget("lbl_score");
    // The new text is stored before the event goes out, so a screen reader that asks on hearing it
    // reads this answer's text.
    score->setAccessibleDescription(qstr(text));
    QAccessibleEvent changed(score, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

} // namespace cinco
