// form_controls.h: the six operations the rules redraw a level with, on the window's widgets.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "controls.h"

#include <QHash>
#include <QString>

#include <string>

class QWidget;

namespace cinco {

// Finds the window's controls by object name and carries out the rules' requests
// on them. Naming a control the window lacks is a programming error, and stops
// the program in every build.
//
// Hiding the control that has the keyboard focus leaves no control focused
// (focus::afterHide): the window itself takes the focus, instead of the toolkit
// passing it on to the next control in the tab chain (which could be the exit button).
class FormControls : public Controls {
public:
    explicit FormControls(QWidget& window) : window_(window) {}

    // Learns the names of the window's controls; called once they are all built.
    void collect();
    QWidget* widget(std::string_view name) const;
    // The control's name; the window itself (focus::kWindow) for any other widget.
    std::string_view nameOf(const QWidget* widget) const;

    void setCaption(std::string_view control, std::string_view caption) override;
    std::string caption(std::string_view control) const override;
    void show(std::string_view control) override;
    void hide(std::string_view control) override;
    bool isChecked(std::string_view control) const override;
    void clearCheck(std::string_view control) override;
    // Said through the score's accessible description, which changes with an event.
    void announce(std::string_view text) override;

private:
    QWidget& window_;
    QHash<QString, QWidget*> byName_;
    QHash<const QWidget*, std::string> names_;
};

} // namespace cinco
