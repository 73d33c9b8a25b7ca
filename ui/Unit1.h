// Unit1.h: TForm1, the game's one window, with every control and its handlers.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "controls.h"
#include "game.h"

#include <QHash>
#include <QWidget>

class QPushButton;

namespace cinco {
class AreaCheckBox;
class AutoLabel;
class BevelPanel;
class PictureBox;
} // namespace cinco

// The window is built in code from its layout (see Unit1.cpp). It carries the
// game: its handlers pass each click to the rules, and it offers the rules the
// operations on its named controls that they redraw a level with.
class TForm1 : public QWidget, public cinco::Controls {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 715;
    static constexpr int kClientHeight = 661;
    static constexpr int kCornerDiameter = 30;

    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The controls, in the order the window declares them.
    cinco::BevelPanel* Panel1;
    cinco::AutoLabel* lbl_problem;
    cinco::PictureBox* img_lv0;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    cinco::AutoLabel* Label2;
    cinco::AutoLabel* lbl_score;
    QPushButton* btn_sair;
    QPushButton* Button5;
    cinco::AreaCheckBox* CheckBox1;
    cinco::AreaCheckBox* CheckBox2;
    cinco::AreaCheckBox* CheckBox3;
    cinco::AreaCheckBox* CheckBox5;
    QPushButton* btnOk;
    cinco::AreaCheckBox* CheckBox4;
    cinco::PictureBox* img_lv1;
    cinco::PictureBox* img_lv2;
    cinco::PictureBox* img_final;
    cinco::PictureBox* img_lv3;
    cinco::PictureBox* img_lv4;
    cinco::AutoLabel* lbl_debug;

    const cinco::Counters& counters() const { return game_.counters(); }

    // The rounded outline of the window, in its own coordinates.
    static QRegion roundedRegion(int width, int height);

    // The operations the rules redraw a level with.
    void setCaption(std::string_view control, std::string_view caption) override;
    std::string caption(std::string_view control) const override;
    void show(std::string_view control) override;
    void hide(std::string_view control) override;
    bool isChecked(std::string_view control) const override;
    void clearCheck(std::string_view control) override;
    using QWidget::hide;
    using QWidget::show;

    // Event handlers.
    void FormCreate();
    void FormShow();
    void Button1Click() { game_.Button1Click(); }
    void Button2Click() { game_.Button2Click(); }
    void Button3Click() { game_.Button3Click(); }
    void Button4Click() { game_.Button4Click(); }
    void Button5Click() { game_.Button5Click(); }
    void CheckBox1Click() { game_.CheckBox1Click(); }
    void CheckBox2Click() { game_.CheckBox2Click(); }
    void CheckBox3Click() { game_.CheckBox3Click(); }
    void CheckBox4Click() { game_.CheckBox4Click(); }
    void CheckBox5Click() { game_.CheckBox5Click(); }
    void btnOkClick() { game_.btnOkClick(); }
    void btn_sairClick();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    QWidget* control(std::string_view name) const;

    cinco::Game game_;
    QHash<QString, QWidget*> controls_;
    bool translucent_ = false;
    bool shown_ = false;
};
