// Unit1.h: TForm1, the game's one window, with every control and its handlers.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "form_controls.h"
#include "game.h"

#include <QWidget>

class QPushButton;

namespace cinco {
class AreaCheckBox;
class AutoLabel;
class BevelPanel;
class PictureBox;
} // namespace cinco

// The window is built from its description (game/form.h). It carries the game:
// its handlers pass each click to the rules, which redraw a level through the
// window's named controls.
class TForm1 : public QWidget {
    Q_OBJECT
public:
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
    cinco::Controls& controls() { return controls_; }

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
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void wireControls();
    // Lets go of the pictures the present level does not hold (game.h), and
    // decodes those it holds when asked: the next level's, once this one's is on
    // screen, so that an answer never waits for one.
    void holdPictures(bool loadHeld);

    cinco::FormControls controls_{*this};
    cinco::Game game_{controls_};
    bool translucent_ = false;
    bool shown_ = false;
    bool holdRequested_ = false; // holdPictures(true) is on its way
};
