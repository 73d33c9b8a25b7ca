// random_play.cpp: thousands of seeded random games on the real window, every event checked against
// the rules. Each game gets a new TForm1, as a new game needs a new run of the program. A random
// player clicks and double-clicks anywhere inside the visible controls and uses Tab, Shift+Tab,
// Space and Enter, all through the window as a display server would deliver them. After every event
// the window is compared with what the player's own actions should have led to, worked out here
// from the rules without asking the game. A failure prints the game's seed and its events.
// Settings, from the environment (CTest passes them on): CINCO_PLAY_SEED       seed of the whole
// run CINCO_PLAY_GAMES      play at least this many games ... CINCO_PLAY_EVENTS     ... and at
// least this many events in all CINCO_PLAY_DRAW_ALL   1: every game draws its frames, not one in
// ten CINCO_PLAY_GAME_SEED  replay only the game with this seed, as a failure prints it
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Unit1.h"
#include "oracle.h"
#include "test_language.h"
#include "texts.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimerEvent>
#include <QWindow>

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>

namespace {

// ---------------------------------------------------------------------------
// The rules, as a player who has read them keeps count (oracle.h).

using cinco::oracle::kButtonsInUse;
using cinco::oracle::kGameOver;
using cinco::oracle::kRightBoxes;
using cinco::oracle::kRightButton;
using Expected = cinco::oracle::Oracle;
using Ticks = std::bitset<5>;

const char* const kPictures[] = {"img_lv0", "img_lv1", "img_lv2",
                                 "img_lv3", "img_lv4", "img_final"};

// A text of the rules in the language the game is played in.
QString inLanguage(std::string_view msgid) {
    const std::string_view text = cinco::text::tr(msgid);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString describe(const Ticks& t) {
    QStringList on;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i])
            on << QStringLiteral("CheckBox%1").arg(i + 1);
    return on.isEmpty() ? QStringLiteral("none") : on.join(QLatin1Char('+'));
}

const char* shownOrHidden(bool shown) {
    return shown ? "shown" : "hidden";
}

// ---------------------------------------------------------------------------
// The player.

// SplitMix64: small, fast, and the same sequence on every platform.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return int(next() % std::uint64_t(n)); }
    bool chance(double p) { return double(next() >> 11) * 0x1.0p-53 < p; }
    template <typename T> const T& pick(const QList<T>& list) {
        return list[below(int(list.size()))];
    }

private:
    std::uint64_t state_;
};

struct GameResult {
    QString failure; // empty when every check held
    int events = 0;
    unsigned rightAnswers = 0;
};

// One whole game on a new window.
class Game {
public:
    Game(std::uint64_t seed, bool drawAll)
        : rng_(seed),
          // Some players go straight for the answer they have in mind, some
          // wander; some do it with the mouse, some with the keyboard.
          purpose_(0.15 + 0.75 * rng_.below(1001) / 1000.0), mouse_(rng_.below(1001) / 1000.0),
          // Drawing a frame decodes the pictures, the dearest part of a game by far.
          // One game in ten draws every frame (or all do, if asked); the others
          // keep the window's updates off: the controls, their state and the
          // input are the same.
          drawn_(rng_.below(10) == 0 || drawAll) {
        if (!drawn_)
            form_.setUpdatesEnabled(false);
        for (QWidget* w : form_.findChildren<QWidget*>())
            controls_.insert(w->objectName(), w);
    }

    GameResult play() {
        GameResult result;
        form_.show();
        form_.activateWindow();
        if (!QTest::qWaitForWindowActive(&form_))
            return fail(result, QStringLiteral("the window did not become active"));
        window_ = form_.windowHandle();
        record(QStringLiteral("new window%1").arg(drawn_ ? ", drawn" : ", updates off"));
        if (QStringList d = differences(); !d.isEmpty())
            return fail(result, d.join(QStringLiteral("; ")));

        // Up to game over, then some more on the final screen, where only the boxes still act.
        int moreAtGameOver = -1;
        for (;;) {
            if (expected_.lvl == kGameOver) {
                if (moreAtGameOver < 0)
                    moreAtGameOver = rng_.below(40);
                if (moreAtGameOver-- == 0)
                    break;
            } else if (result.events == 3000) {
                return fail(result,
                            QStringLiteral("no game over after %1 events").arg(result.events));
            }
            ++result.events;
            const int lvl = expected_.lvl;
            if (QString error = step(); !error.isEmpty())
                return fail(result, error);
            if (expected_.lvl != lvl)
                log_.last() +=
                    QStringLiteral("  -> lvl %1, score %2").arg(expected_.lvl).arg(expected_.score);
            if (QStringList d = differences(); !d.isEmpty())
                return fail(result, d.join(QStringLiteral("; ")));
        }
        result.rightAnswers = expected_.rightAnswers;
        return result;
    }

private:
    template <typename W = QWidget> W* control(const QString& name) const {
        return qobject_cast<W*>(controls_.value(name));
    }

    // Everything on which the window and the expectation differ.
    QStringList differences() const {
        QStringList diff;
        const Expected& e = expected_;
        const cinco::Counters& c = form_.counters();
        if (c.lvl != e.lvl)
            diff << QStringLiteral("lvl is %1, the answers given make it %2").arg(c.lvl).arg(e.lvl);
        if (c.score != e.score)
            diff << QStringLiteral("score is %1, the right answers make it %2")
                        .arg(c.score)
                        .arg(e.score);
        if (c.valor != e.valor())
            diff << QStringLiteral("valor is %1, the ticked boxes (%2) weigh %3")
                        .arg(c.valor)
                        .arg(describe(e.ticked))
                        .arg(e.valor());

        int picturesShown = 0;
        for (int i = 0; i <= kGameOver; ++i) {
            const bool shown = control(QLatin1String(kPictures[i]))->isVisible();
            picturesShown += shown;
            if (shown != (i == e.lvl))
                diff << QStringLiteral("%1 is %2")
                            .arg(QLatin1String(kPictures[i]), shownOrHidden(shown));
        }
        if (picturesShown != 1)
            diff << QStringLiteral("%1 pictures are shown").arg(picturesShown);

        for (std::string_view n : cinco::oracle::kAnswerControls) {
            const QString name = QString::fromLatin1(n.data(), qsizetype(n.size()));
            auto* b = control<QAbstractButton>(name);
            if (b->isVisible() != e.shown(n))
                diff << QStringLiteral("%1 is %2").arg(name, shownOrHidden(b->isVisible()));
            if (const QString caption = inLanguage(e.caption(n)); b->text() != caption)
                diff << QStringLiteral("%1 reads \"%2\", not \"%3\"").arg(name, b->text(), caption);
            if (b->isCheckable() &&
                b->isChecked() != e.ticked[std::size_t(name.back().digitValue() - 1)])
                diff << QStringLiteral("%1 is %2").arg(name, b->isChecked() ? "ticked" : "clear");
        }

        if (const QString shown = control<QLabel>(QStringLiteral("lbl_score"))->text();
            shown != QString::fromStdString(e.scoreCaption("\n", cinco::text::tr)))
            diff << QStringLiteral("lbl_score shows \"%1\", not \"%2\"")
                        .arg(shown, QString::fromStdString(e.scoreCaption("\n", cinco::text::tr)));
        auto* debug = control<QLabel>(QStringLiteral("lbl_debug"));
        const QString debugText =
            e.boxChanged ? QString::number(e.valor()) : QStringLiteral("lbl_debug");
        if (debug->text() != debugText)
            diff << QStringLiteral("lbl_debug reads \"%1\", not \"%2\"")
                        .arg(debug->text(), debugText);
        if (debug->isVisible())
            diff << QStringLiteral("lbl_debug is shown");

        // Space and Enter act on the focus: it must never rest on a control the player cannot see.
        if (const QWidget* focus = QApplication::focusWidget(); focus && !focus->isVisible())
            diff << QStringLiteral("the focus is on %1, which is hidden").arg(focus->objectName());
        return diff;
    }

    GameResult& fail(GameResult& result, const QString& what) {
        result.failure = what + QStringLiteral("\nevents:\n") + log_.join(QLatin1Char('\n'));
        return result;
    }

    void record(const QString& event) {
        log_ << QStringLiteral("%1. %2").arg(log_.size(), 4).arg(event);
    }

    // One event of the player. Returns what went wrong before the window could be checked.
    QString step() {
        if (expected_.lvl < kGameOver && rng_.chance(purpose_)) {
            const QString target = wanted();
            return rng_.chance(mouse_) ? click(target, false) : keyTowards(target);
        }
        enum Kind { Click, DoubleClick, ClickElsewhere, Tab, Backtab, Space, Enter };
        static constexpr std::pair<Kind, int> kKinds[] = {
            {Click, 30},   {DoubleClick, 8}, {ClickElsewhere, 6}, {Tab, 14},
            {Backtab, 10}, {Space, 18},      {Enter, 14}};
        int roll = rng_.below(100);
        std::size_t k = 0;
        while (roll >= kKinds[k].second)
            roll -= kKinds[k++].second;
        switch (kKinds[k].first) {
        case Click:
            return click(rng_.pick(visibleAnswerControls()), false);
        case DoubleClick:
            return click(rng_.pick(visibleAnswerControls()), true);
        case ClickElsewhere:
            return clickElsewhere();
        case Tab:
            return key(Qt::Key_Tab);
        case Backtab:
            return key(Qt::Key_Backtab, Qt::ShiftModifier);
        case Space:
            return key(Qt::Key_Space);
        case Enter:
            return key(rng_.chance(0.5) ? Qt::Key_Return : Qt::Key_Enter);
        }
        return {};
    }

    // The control the player means to press next: at each puzzle they settle on
    // an answer, the right one half of the time, and work towards it.
    QString wanted() {
        if (planLevel_ != expected_.lvl) {
            planLevel_ = expected_.lvl;
            const bool right = rng_.chance(0.5);
            if (planLevel_ < 2) {
                const auto lvl = std::size_t(planLevel_);
                planButton_ = right ? kRightButton[lvl] : 1 + rng_.below(kButtonsInUse[lvl]);
            } else {
                planBoxes_ = right ? Ticks(kRightBoxes[std::size_t(planLevel_ - 2)])
                                   : Ticks(unsigned(rng_.below(32)));
            }
        }
        if (planLevel_ < 2)
            return QStringLiteral("Button%1").arg(planButton_);
        QStringList toChange;
        const Ticks diff = expected_.ticked ^ planBoxes_;
        for (std::size_t i = 0; i < diff.size(); ++i)
            if (diff[i])
                toChange << QStringLiteral("CheckBox%1").arg(i + 1);
        return toChange.isEmpty() ? QStringLiteral("btnOk") : rng_.pick(toChange);
    }

    QStringList visibleAnswerControls() const {
        QStringList shown;
        for (std::string_view n : cinco::oracle::kAnswerControls)
            if (expected_.shown(n))
                shown << QString::fromLatin1(n.data(), qsizetype(n.size()));
        return shown;
    }

    QRect rectInWindow(const QString& name) const {
        QWidget* w = control(name);
        return {w->mapTo(&form_, QPoint(0, 0)), w->size()};
    }

    // The answer control under a point, as the current level lays them out.
    QString answerControlAt(QPoint p, QString* error) const {
        QStringList hits;
        for (const QString& name : visibleAnswerControls())
            if (rectInWindow(name).contains(p))
                hits << name;
        if (hits.size() > 1)
            *error = QStringLiteral("%1 overlap at %2,%3")
                         .arg(hits.join(QLatin1String(" and ")))
                         .arg(p.x())
                         .arg(p.y());
        return hits.value(0);
    }

    // A click, or a double click, anywhere inside an answer control.
    QString click(const QString& name, bool twice) {
        QWidget* w = control(name);
        const QPoint local(rng_.below(w->width()), rng_.below(w->height()));
        const QPoint at = w->mapTo(&form_, local);
        QString second, error;
        expected_.press(name.toStdString());
        if (twice) {
            // The second click lands on whatever the first one left under the pointer.
            second = answerControlAt(at, &error);
            if (!second.isEmpty())
                expected_.press(second.toStdString());
        }
        record(QStringLiteral("%1 %2 at %3,%4%5")
                   .arg(twice ? "double-click" : "click", name)
                   .arg(local.x())
                   .arg(local.y())
                   .arg(twice && second != name
                            ? QStringLiteral(", the second on %1")
                                  .arg(second.isEmpty() ? QStringLiteral("nothing") : second)
                            : QString()));
        if (QWidget* hit = form_.childAt(at); hit != w && !w->isAncestorOf(hit))
            return QStringLiteral("%1 is covered there by %2")
                .arg(name, hit ? hit->objectName() : QStringLiteral("nothing"));
        if (!error.isEmpty())
            return error;
        if (twice)
            QTest::mouseDClick(window_, Qt::LeftButton, {}, at);
        else
            QTest::mouseClick(window_, Qt::LeftButton, {}, at);
        return {};
    }

    // A click on a part of the window that answers nothing: the picture, the
    // texts, or the panel around the answers.
    QString clickElsewhere() {
        const QStringList quiet{QLatin1String(kPictures[expected_.lvl]),
                                QStringLiteral("lbl_problem"), QStringLiteral("Label2"),
                                QStringLiteral("lbl_score"), QStringLiteral("Panel1")};
        const QString name = rng_.pick(quiet);
        QWidget* w = control(name);
        for (int tries = 0; tries < 50; ++tries) {
            const QPoint local(rng_.below(w->width()), rng_.below(w->height()));
            const QPoint at = w->mapTo(&form_, local);
            if (form_.childAt(at) != w)
                continue; // a control of its own lies there
            record(QStringLiteral("click %1 at %2,%3").arg(name).arg(local.x()).arg(local.y()));
            QTest::mouseClick(window_, Qt::LeftButton, {}, at);
            return {};
        }
        return key(Qt::Key_Tab);
    }

    // Moves the focus towards the control, or presses it once it has the focus.
    QString keyTowards(const QString& name) {
        const QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->objectName() != name)
            return rng_.chance(0.65) ? key(Qt::Key_Tab) : key(Qt::Key_Backtab, Qt::ShiftModifier);
        if (qobject_cast<const QPushButton*>(focus) && rng_.chance(0.5))
            return key(Qt::Key_Return);
        return key(Qt::Key_Space);
    }

    QString key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* focus = QApplication::focusWidget();
        const QString focused = focus ? focus->objectName() : QStringLiteral("nothing");
        const bool presses = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
        if (presses && focused == QLatin1String("btn_sair"))
            return this->key(Qt::Key_Tab); // "Sair" ends the program; its own tests press it
        const char* name = key == Qt::Key_Tab       ? "Tab"
                           : key == Qt::Key_Backtab ? "Shift+Tab"
                           : key == Qt::Key_Space   ? "Space"
                           : key == Qt::Key_Return  ? "Enter"
                                                    : "keypad Enter";
        record(QStringLiteral("%1 on %2").arg(QLatin1String(name), focused));

        // Space presses the focused button or box; Enter only a push button.
        auto* button = qobject_cast<QPushButton*>(focus);
        const bool enterOnButton = presses && key != Qt::Key_Space && button;
        if (key == Qt::Key_Space || enterOnButton)
            expected_.press(focused.toStdString());
        QTest::keyClick(window_, key, modifiers);
        return enterOnButton ? releaseAnimatedClick(button) : QString();
    }

    // Enter presses a button the way animateClick() does: down at once, and
    // clicked when a 100 ms timer runs out. Fire the timer now, as the event
    // loop would, rather than wait for it thousands of times.
    static QString releaseAnimatedClick(QAbstractButton* button) {
        if (!button->isDown())
            return {}; // clicked at once
        for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(button)) {
            QTimerEvent expired(timer.timerId);
            QCoreApplication::sendEvent(button, &expired);
        }
        if (button->isDown())
            return QStringLiteral("%1 stayed down after Enter").arg(button->objectName());
        return {};
    }

    Rng rng_;
    const double purpose_; // how often the player goes for the answer they have in mind
    const double mouse_;   // how often they do it with the mouse
    const bool drawn_;
    TForm1 form_;
    QWindow* window_ = nullptr;
    QHash<QString, QWidget*> controls_;
    Expected expected_;
    QStringList log_;
    int planLevel_ = -1;
    int planButton_ = 0;
    Ticks planBoxes_;
};

std::uint64_t setting(const char* name, std::uint64_t fallback) {
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok, 0);
    return ok ? value : fallback;
}

// Every window warns that the headless platform cannot clip it to its rounded
// shape; once is enough.
QtMessageHandler testlibHandler = nullptr;
void quietAboutMasks(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    static bool warned = false;
    if (message == QLatin1String("This plugin does not support setting window masks")) {
        if (warned)
            return;
        warned = true;
    }
    testlibHandler(type, context, message);
}

} // namespace

class RandomPlay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        testlibHandler = qInstallMessageHandler(quietAboutMasks);
        // In the language the environment asks for, as the program is.
        QVERIFY(cinco::testing::useEnvironmentLanguage());
    }
    void cleanupTestCase() { qInstallMessageHandler(testlibHandler); }
    void wholeGames();
};

void RandomPlay::wholeGames() {
    const std::uint64_t runSeed = setting("CINCO_PLAY_SEED", 1);
    std::optional<std::uint64_t> replay;
    if (qEnvironmentVariableIsSet("CINCO_PLAY_GAME_SEED"))
        replay = setting("CINCO_PLAY_GAME_SEED", 0);
    const std::uint64_t minGames = replay ? 1 : setting("CINCO_PLAY_GAMES", 2000);
    const std::uint64_t minEvents = replay ? 0 : setting("CINCO_PLAY_EVENTS", 100000);
    const bool drawAll = setting("CINCO_PLAY_DRAW_ALL", 0) != 0;

    Rng seeds(runSeed);
    std::uint64_t games = 0, events = 0;
    std::array<int, 32> endings{}; // games per combination of right answers
    while (games < minGames || events < minEvents) {
        const std::uint64_t seed = replay ? *replay : seeds.next();
        const GameResult result = std::make_unique<Game>(seed, drawAll)->play();
        if (!result.failure.isEmpty())
            QFAIL(qPrintable(
                QStringLiteral("game %1 of run seed %2, at event %3: %4\nreplay it alone with\n"
                               "  QT_QPA_PLATFORM=offscreen CINCO_PLAY_GAME_SEED=0x%5 %6")
                    .arg(games + 1)
                    .arg(runSeed)
                    .arg(result.events)
                    .arg(result.failure, QString::number(seed, 16),
                         QCoreApplication::applicationFilePath())));
        ++games;
        events += std::uint64_t(result.events);
        ++endings[result.rightAnswers];
    }
    const auto reached = std::count_if(endings.begin(), endings.end(), [](int n) { return n > 0; });
    qInfo(
        "run seed %llu: %llu games, %llu events; %d of the 32 combinations of right answers played",
        static_cast<unsigned long long>(runSeed), static_cast<unsigned long long>(games),
        static_cast<unsigned long long>(events), int(reached));
    // A long run must meet every ending (each final score, each verdict), or the
    // player is not exploring the game.
    if (games >= 2000)
        QCOMPARE(reached, 32);
}

QTEST_MAIN(RandomPlay)
#include "random_play.moc"
