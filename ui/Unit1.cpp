// Unit1.cpp: the window, built from its description, with its rounded shape and its wiring.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Unit1.h"

#include "accessibility.h"
#include "accessible.h"
#include "descriptions.h"
#include "focus.h"
#include "fonts.h"
#include "form.h"
#include "pictures.h"
#include "texts.h"
#include "widgets/area_check_box.h"
#include "widgets/auto_label.h"
#include "widgets/bevel_panel.h"
#include "widgets/picture_box.h"
#include "wiring.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <string_view>

using cinco::AreaCheckBox;
using cinco::AutoLabel;
using cinco::BevelPanel;
using cinco::PictureBox;
namespace form = cinco::form;

namespace {

QString qstr(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

PictureBox* picture(QWidget* parent, const char* name, QRect geometry, cinco::Fit fit) {
    auto* p = new PictureBox(fit, parent);
    p->setObjectName(QLatin1String(name));
    p->setGeometry(geometry);
    const QString control = QString::fromLatin1(name);
    // Only the first puzzle's picture is on the first frame: it is decoded as the
    // window is built, each of the others in idle time once the level before it
    // is on screen.
    const cinco::Picture* bound = cinco::findPicture(control);
    Q_ASSERT(bound);
    p->setPicture(*bound, name == cinco::kLevelPictures.front() ? PictureBox::Loading::Now
                                                                : PictureBox::Loading::Later);
    p->setAccessibleName(cinco::pictureName(control));
    p->setAccessibleDescription(cinco::pictureDescription(control));
    return p;
}

// One control of the description, as a widget of its kind.
QWidget* makeControl(const form::Control& c, QWidget* parent) {
    const QRect geometry(c.geometry.left, c.geometry.top, c.geometry.width, c.geometry.height);
    const std::string name(c.name);
    QWidget* w = nullptr;
    switch (c.kind) {
    case form::Kind::Panel:
        w = new BevelPanel(parent);
        break;
    case form::Kind::Label: {
        auto* l =
            new AutoLabel(c.sizing == form::Sizing::WrapToWidth ? AutoLabel::Sizing::WrapToWidth
                                                                : AutoLabel::Sizing::FitText,
                          parent);
        l->setFont(cinco::designFont(c.font));
        // A label of an ink of its own (the score's teal) carries it over the theme's text.
        if (c.ink != form::Ink::Text) {
            QPalette ink = l->palette();
            ink.setColor(QPalette::WindowText, QColor::fromRgb(form::kCyanNight.*inkRole(c.ink)));
            l->setPalette(ink);
        }
        w = l;
        break;
    }
    case form::Kind::Picture:
        return picture(parent, name.c_str(), geometry,
                       c.fit == form::Fit::Proportional ? cinco::Fit::Proportional
                                                        : cinco::Fit::Stretch);
    case form::Kind::Button:
        w = new QPushButton(parent);
        break;
    case form::Kind::CheckBox:
        w = new AreaCheckBox(parent);
        break;
    }
    w->setObjectName(QString::fromStdString(name));
    if (c.kind != form::Kind::Label)
        w->setFont(cinco::designFont(c.font));
    w->setGeometry(geometry);
    return w;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    cinco::installAccessibleRoles();
    cinco::registerFonts();
    setObjectName(qstr(form::kName));
    setWindowTitle(qstr(form::kCaption));
    // No frame and no caption bar: the window cannot be moved or resized.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(form::kWidth, form::kHeight);
    setFont(cinco::designFont(form::FontRole::Default));
    // Where the display server will not clip the window to its region (Wayland
    // takes a mask as the input region only), the window paints its own rounded shape.
    translucent_ = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    setAttribute(Qt::WA_TranslucentBackground, translucent_);

    buildControls();
    wireControls();
    // Every click reaches the window's filter first (eventFilter).
    QCoreApplication::instance()->installEventFilter(this);
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::buildControls() {
    for (const form::Control& c : form::kControls)
        makeControl(c, c.parent == form::kName ? this : findChild<QWidget*>(qstr(c.parent)));
    controls_.collect();
    // Each control as the window first appears, set as the rules set it later.
    for (const form::Control& c : form::kControls) {
        controls_.setCaption(c.name, cinco::text::tr(c.caption));
        controls_.widget(c.name)->setVisible(c.visible);
    }

    const auto bind = [this](auto*& field, std::string_view name) {
        field = qobject_cast<std::remove_reference_t<decltype(field)>>(controls_.widget(name));
    };
    bind(Panel1, "Panel1");
    bind(lbl_problem, "lbl_problem");
    bind(img_lv0, cinco::kLevelPictures.front());
    bind(Button1, "Button1");
    bind(Button2, "Button2");
    bind(Button3, "Button3");
    bind(Button4, "Button4");
    bind(Label2, "Label2");
    bind(lbl_score, "lbl_score");
    bind(btn_sair, "btn_sair");
    bind(Button5, "Button5");
    bind(CheckBox1, "CheckBox1");
    bind(CheckBox2, "CheckBox2");
    bind(CheckBox3, "CheckBox3");
    bind(CheckBox5, "CheckBox5");
    bind(btnOk, "btnOk");
    bind(CheckBox4, "CheckBox4");
    bind(img_lv1, "img_lv1");
    bind(img_lv2, "img_lv2");
    bind(img_final, "img_final");
    bind(img_lv3, "img_lv3");
    bind(img_lv4, "img_lv4");
    bind(lbl_debug, "lbl_debug");

    for (std::string_view name : form::kPointingHand)
        controls_.widget(name)->setCursor(Qt::PointingHandCursor);
    for (const cinco::accessible::Name& n : cinco::accessible::kNames)
        (n.control == form::kName ? this : controls_.widget(n.control))
            ->setAccessibleName(qstr(cinco::accessible::name(n.control)));
    for (const cinco::accessible::LabelFor& l : cinco::accessible::kLabelsFor)
        qobject_cast<QLabel*>(controls_.widget(l.label))->setBuddy(controls_.widget(l.control));

    const std::vector<std::string_view> chain = form::tabChain();
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        setTabOrder(controls_.widget(chain[i]), controls_.widget(chain[i + 1]));
}

void TForm1::wireControls() {
    // Each control calls its handler in the rules; a check box on every change of
    // its tick, the program's own included, as the rules expect.
    for (const cinco::Wire& wire : cinco::kWires) {
        QWidget* control = controls_.widget(wire.control);
        const auto call = [this, &wire] {
            if (!cinco::dispatch(game_, wire))
                btn_sairClick();
            holdPictures(false);
        };
        if (auto* box = qobject_cast<QCheckBox*>(control))
            connect(box, &QCheckBox::toggled, this, call);
        else
            connect(qobject_cast<QAbstractButton*>(control), &QAbstractButton::clicked, this, call);
    }
    // Once a picture is on screen, the window paints first, its controls next, then
    // the frame is flushed; a zero timer runs once all of that is done.
    for (PictureBox* box : findChildren<PictureBox*>())
        connect(box, &PictureBox::painted, this, [this] {
            if (holdRequested_)
                return;
            holdRequested_ = true;
            QTimer::singleShot(0, this, [this] {
                holdRequested_ = false;
                holdPictures(true);
            });
        });
}

void TForm1::holdPictures(bool loadHeld) {
    const auto held = cinco::picturesHeld(game_.counters().lvl);
    for (PictureBox* box : findChildren<PictureBox*>()) {
        const QByteArray name = box->objectName().toLatin1();
        if (std::find(held.begin(), held.end(),
                      std::string_view(name.constData(), std::size_t(name.size()))) == held.end())
            box->release();
        else if (loadHeld)
            box->load();
    }
}

QRegion TForm1::roundedRegion(int width, int height) {
    const int d = form::kCornerDiameter;
    const int r = d / 2;
    QRegion region(r, 0, width - d, height);
    region += QRegion(0, r, width, height - d);
    region += QRegion(0, 0, d, d, QRegion::Ellipse);
    region += QRegion(width - d, 0, d, d, QRegion::Ellipse);
    region += QRegion(0, height - d, d, d, QRegion::Ellipse);
    region += QRegion(width - d, height - d, d, d, QRegion::Ellipse);
    return region;
}

void TForm1::FormCreate() {
    // Clip the window to a rectangle with rounded corners.
    setMask(roundedRegion(width(), height()));
}

void TForm1::FormShow() {
    game_.FormShow();
}

void TForm1::btn_sairClick() {
    QCoreApplication::quit();
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shown_) {
        shown_ = true;
        controls_.widget(cinco::focus::first())->setFocus(Qt::OtherFocusReason);
        FormShow();
    }
}

void TForm1::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!translucent_) {
        p.fillRect(rect(), palette().window());
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(palette().window());
    const qreal radius = form::kCornerDiameter / 2.0;
    p.drawRoundedRect(QRectF(rect()), radius, radius);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* b = qobject_cast<QPushButton*>(focusWidget())) {
            if (cinco::focus::enterPresses(controls_.nameOf(b), event->isAutoRepeat()))
                b->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

bool TForm1::focusNextPrevChild(bool next) {
    const std::string_view from =
        focusWidget() ? controls_.nameOf(focusWidget()) : cinco::focus::kWindow;
    const std::string_view to = cinco::focus::step(from, next, [this](std::string_view name) {
        const QWidget* w = controls_.widget(name);
        return w->isVisibleTo(this) && w->isEnabled();
    });
    if (to == from)
        return false;
    controls_.widget(to)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // Tab marks the focus (Qt::WA_KeyboardFocusChange, which the style reads); a click
    // anywhere in the window takes the mark away until the next Tab.
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (press && testAttribute(Qt::WA_KeyboardFocusChange) && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        setAttribute(Qt::WA_KeyboardFocusChange, false);
        if (QWidget* focused = focusWidget())
            focused->update();
    }
    return QWidget::eventFilter(watched, event);
}
