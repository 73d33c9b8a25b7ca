// Unit1.cpp: the window's layout, its rounded shape, and the wiring of every control.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Unit1.h"

#include "descriptions.h"
#include "fonts.h"
#include "pictures.h"
#include "widgets/area_check_box.h"
#include "widgets/auto_label.h"
#include "widgets/bevel_panel.h"
#include "widgets/picture_box.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

using cinco::AreaCheckBox;
using cinco::AutoLabel;
using cinco::BevelPanel;
using cinco::PictureBox;

namespace {

template <typename W, typename... Args>
W* place(QWidget* parent, const char* name, QRect geometry, Args&&... args) {
    W* w = new W(std::forward<Args>(args)..., parent);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(geometry);
    return w;
}

AutoLabel* label(QWidget* parent, const char* name, AutoLabel::Sizing sizing, QRect geometry,
                 const QString& caption, const QFont& font) {
    auto* l = place<AutoLabel>(parent, name, geometry, sizing);
    l->setFont(font);
    l->setCaption(caption);
    return l;
}

QPushButton* button(QWidget* parent, const char* name, QRect geometry, const QString& caption) {
    auto* b = place<QPushButton>(parent, name, geometry);
    b->setText(caption);
    return b;
}

AreaCheckBox* checkBox(QWidget* parent, const char* name, QRect geometry, const QString& caption) {
    auto* c = place<AreaCheckBox>(parent, name, geometry);
    c->setText(caption);
    return c;
}

PictureBox* picture(QWidget* parent, const char* name, QRect geometry, cinco::Fit fit) {
    auto* p = place<PictureBox>(parent, name, geometry, fit);
    const QString control = QString::fromLatin1(name);
    // Only the first puzzle's picture is on the first frame: it is decoded beside
    // the building of the window, the others right after that frame.
    const bool onFirstFrame = cinco::findPicture(control) == &cinco::kPictures.front();
    p->setImageFile(cinco::picturePath(control),
                    onFirstFrame ? PictureBox::Loading::Now : PictureBox::Loading::AfterFirstFrame);
    p->setAccessibleName(cinco::pictureName(control));
    p->setAccessibleDescription(cinco::pictureDescription(control));
    return p;
}

QString qstr(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), game_(*this) {
    cinco::registerFonts();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    // No frame and no caption bar: the window cannot be moved or resized.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(kClientWidth, kClientHeight);
    setFont(cinco::designFont(cinco::DesignFont::Default));
    // Where the display server will not clip the window to its region (Wayland
    // takes a mask as the input region only), the window paints its own rounded shape.
    translucent_ = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    setAttribute(Qt::WA_TranslucentBackground, translucent_);

    buildControls();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::buildControls() {
    using Sizing = AutoLabel::Sizing;
    using cinco::DesignFont;
    using cinco::designFont;
    using cinco::Fit;

    // Left, top, width, height at 96 dots per inch; captions and visibility as
    // the window first appears, which is the screen of the first puzzle.
    Panel1 = place<BevelPanel>(this, "Panel1", {32, 136, 497, 511});
    lbl_problem = label(this, "lbl_problem", Sizing::WrapToWidth, {24, 24, 669, 81},
                        QStringLiteral("Lv0 - Zoólogos estudam um primata que sorri quando uma "
                                       "determinada combinação de cores aparece. A julgar pela "
                                       "combinação, qual a cor preferida do primata?"),
                        designFont(DesignFont::Question));
    img_lv0 = picture(Panel1, "img_lv0", {24, 32, 401, 377}, Fit::Stretch);
    Button1 = button(Panel1, "Button1", {24, 432, 75, 57}, QStringLiteral("Azul"));
    Button2 = button(Panel1, "Button2", {105, 432, 75, 57}, QStringLiteral("Vermelho"));
    Button3 = button(Panel1, "Button3", {186, 432, 75, 57}, QStringLiteral("Verde"));
    Button4 = button(Panel1, "Button4", {267, 432, 75, 57}, QStringLiteral("Laranja"));
    Label2 = label(this, "Label2", Sizing::FitText, {551, 170, 70, 37}, QStringLiteral("Score"),
                   designFont(DesignFont::ScoreTitle));
    lbl_score = label(this, "lbl_score", Sizing::FitText, {551, 213, 33, 25}, QStringLiteral("000"),
                      designFont(DesignFont::Score));
    btn_sair = button(this, "btn_sair", {632, 562, 49, 43}, QStringLiteral("Sair"));
    Button5 = button(Panel1, "Button5", {348, 432, 75, 57}, QStringLiteral("Abacaxi"));
    CheckBox1 = checkBox(Panel1, "CheckBox1", {24, 432, 97, 17}, QStringLiteral("Abacaxi"));
    CheckBox2 = checkBox(Panel1, "CheckBox2", {24, 455, 97, 17}, QStringLiteral("Banana"));
    CheckBox3 = checkBox(Panel1, "CheckBox3", {176, 431, 97, 17}, QStringLiteral("Uva"));
    CheckBox5 = checkBox(Panel1, "CheckBox5", {326, 431, 97, 17}, QStringLiteral("Morango"));
    btnOk = button(Panel1, "btnOk", {326, 448, 83, 31}, QStringLiteral("É isso!"));
    CheckBox4 = checkBox(this, "CheckBox4", {210, 592, 97, 17}, QStringLiteral("Laranja"));
    img_lv1 = picture(Panel1, "img_lv1", {24, 32, 401, 377}, Fit::Stretch);
    img_lv2 = picture(Panel1, "img_lv2", {24, 32, 401, 377}, Fit::Stretch);
    img_final = picture(Panel1, "img_final", {24, 32, 401, 377}, Fit::Stretch);
    img_lv3 = picture(Panel1, "img_lv3", {-2, 16, 491, 377}, Fit::Proportional);
    img_lv4 = picture(Panel1, "img_lv4", {24, 32, 401, 377}, Fit::Stretch);
    lbl_debug = label(this, "lbl_debug", Sizing::FitText, {592, 280, 46, 13},
                      QStringLiteral("lbl_debug"), font());

    QPalette teal = lbl_score->palette();
    teal.setColor(QPalette::WindowText, QColor(0x00, 0x80, 0x80));
    lbl_score->setPalette(teal);
    btn_sair->setCursor(Qt::PointingHandCursor);
    setAccessibleName(QStringLiteral("Cinco Pistas"));
    Panel1->setAccessibleName(QStringLiteral("Quebra-cabeça"));

    for (QWidget* hidden : std::initializer_list<QWidget*>{
             img_lv1, img_lv2, img_final, img_lv3, img_lv4, Button5, CheckBox1, CheckBox2,
             CheckBox3, CheckBox4, CheckBox5, btnOk, lbl_debug})
        hidden->setVisible(false);

    // Tab order: the exit button, then the panel's controls, then CheckBox4.
    QWidget* const chain[] = {btn_sair,  Button1,   Button2,   Button3,   Button4, Button5,
                              CheckBox1, CheckBox2, CheckBox3, CheckBox5, btnOk,   CheckBox4};
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i)
        setTabOrder(chain[i], chain[i + 1]);

    // Click wiring. A check box reports every change of its tick, the program's
    // own included, as the rules expect.
    const std::pair<QPushButton*, void (TForm1::*)()> buttons[] = {
        {Button1, &TForm1::Button1Click},  {Button2, &TForm1::Button2Click},
        {Button3, &TForm1::Button3Click},  {Button4, &TForm1::Button4Click},
        {Button5, &TForm1::Button5Click},  {btnOk, &TForm1::btnOkClick},
        {btn_sair, &TForm1::btn_sairClick}};
    for (auto [b, handler] : buttons)
        connect(b, &QPushButton::clicked, this, handler);
    const std::pair<AreaCheckBox*, void (TForm1::*)()> boxes[] = {
        {CheckBox1, &TForm1::CheckBox1Click},
        {CheckBox2, &TForm1::CheckBox2Click},
        {CheckBox3, &TForm1::CheckBox3Click},
        {CheckBox4, &TForm1::CheckBox4Click},
        {CheckBox5, &TForm1::CheckBox5Click}};
    for (auto [box, handler] : boxes)
        connect(box, &QCheckBox::toggled, this, handler);

    for (QWidget* w : findChildren<QWidget*>())
        controls_.insert(w->objectName(), w);
}

QRegion TForm1::roundedRegion(int width, int height) {
    const int d = kCornerDiameter;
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
        // The first control in the tab order starts with the focus.
        btn_sair->setFocus(Qt::OtherFocusReason);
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
    p.drawRoundedRect(QRectF(rect()), kCornerDiameter / 2.0, kCornerDiameter / 2.0);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    // Enter presses the focused button, as Space does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* b = qobject_cast<QPushButton*>(focusWidget()); b && b->isVisible()) {
            b->animateClick();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

QWidget* TForm1::control(std::string_view name) const {
    QWidget* w = controls_.value(qstr(name));
    Q_ASSERT_X(w, "TForm1::control", "no control of that name");
    return w;
}

void TForm1::setCaption(std::string_view name, std::string_view text) {
    QWidget* w = control(name);
    if (auto* l = qobject_cast<AutoLabel*>(w))
        l->setCaption(qstr(text));
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(qstr(text));
}

std::string TForm1::caption(std::string_view name) const {
    QWidget* w = control(name);
    if (auto* l = qobject_cast<AutoLabel*>(w))
        return l->caption().toStdString();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text().toStdString();
    return {};
}

void TForm1::show(std::string_view name) {
    if (QWidget* w = control(name))
        w->setVisible(true);
}

void TForm1::hide(std::string_view name) {
    if (QWidget* w = control(name))
        w->setVisible(false);
}

bool TForm1::isChecked(std::string_view name) const {
    auto* box = qobject_cast<QAbstractButton*>(control(name));
    return box && box->isChecked();
}

void TForm1::clearCheck(std::string_view name) {
    if (auto* box = qobject_cast<QAbstractButton*>(control(name)))
        box->setChecked(false);
}
