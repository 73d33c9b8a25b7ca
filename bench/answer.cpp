// answer.cpp: the cost of one answer, from the click to the repainted level, for bench/answer.
// SPDX-License-Identifier: GPL-2.0-or-later
//
// cinco-bench-answer [--games N]
//
// Plays whole games, each in a new window (headless), and times every answer
// from the click on the answer control to the end of the repaint that shows the
// next level. Games are played at three paces:
// - settled: N games, each answer given once the window has settled (the next
//   level's picture ready);
// - fast player: min(N, 20) games, an answer every 100 ms from the first frame;
// - machine speed: N games, every answer at once from the first frame, before the
//   pictures decoded in idle time can be ready (the worst case).
// Prints one table per pace, in Markdown; exits 1 when a level's picture was not
// painted after its answer.
#include "Unit1.h"
#include "widgets/picture_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

struct Step {
    std::vector<const char*> ticks; // boxes ticked before the answer, not timed
    const char* answer;             // the control whose click is timed
    const char* picture;            // what the next level shows
};

// The all-right game: every answer moves on, so each level is reached once.
const std::array<Step, 5> kSteps{{
    {{}, "Button3", "img_lv1"},
    {{}, "Button2", "img_lv2"},
    {{"CheckBox2", "CheckBox5"}, "btnOk", "img_lv3"},
    {{"CheckBox5"}, "btnOk", "img_lv4"},
    {{"CheckBox1"}, "btnOk", "img_final"},
}};

// Counts paint events of one widget.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

template <typename W = QWidget> W* find(TForm1& form, const char* name) {
    return form.findChild<W*>(QLatin1String(name));
}

void runUntil(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

enum class Pace { Settled, FastPlayer, MachineSpeed };

// Runs the event loop for `ms` milliseconds.
void idle(int ms) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, int(ms - waited.elapsed()));
}

// Plays one game; adds each answer's cost in nanoseconds to `costs[level - 1]`.
bool playOne(Pace pace, std::array<std::vector<qint64>, 5>& costs) {
    TForm1 form;
    PaintCounter framePaints;
    form.installEventFilter(&framePaints);
    form.show();
    runUntil([&] { return framePaints.count > 0; });

    bool painted = true;
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        const Step& step = kSteps[i];
        if (pace == Pace::FastPlayer)
            idle(100);
        if (pace == Pace::Settled)
            runUntil([&] { return find<cinco::PictureBox>(form, step.picture)->isImageReady(); });
        for (const char* box : step.ticks) {
            find<QAbstractButton>(form, box)->click();
            QCoreApplication::processEvents();
        }
        auto* answer = find<QAbstractButton>(form, step.answer);
        auto* picture = find(form, step.picture);
        PaintCounter picturePaints;
        picture->installEventFilter(&picturePaints);

        QElapsedTimer timer;
        timer.start();
        answer->click();
        for (int round = 0; round < 10 && picturePaints.count == 0; ++round)
            QCoreApplication::processEvents();
        costs[i].push_back(timer.nsecsElapsed());

        picture->removeEventFilter(&picturePaints);
        if (picturePaints.count == 0 || !picture->isVisible() ||
            form.counters().lvl != int(i) + 1) {
            std::fprintf(stderr, "level %zu: %s was not painted after %s\n", i + 1, step.picture,
                         step.answer);
            painted = false;
        }
    }
    return painted;
}

QtMessageHandler previousHandler = nullptr;

double quantileMs(std::vector<qint64> v, double q) {
    std::sort(v.begin(), v.end());
    const std::size_t at = std::min(v.size() - 1, std::size_t(q * double(v.size() - 1) + 0.5));
    return double(v[at]) / 1e6;
}

void printTable(const char* title, const std::array<std::vector<qint64>, 5>& costs) {
    std::printf("%s\n\n", title);
    std::printf("| level shown | picture | median (ms) | p90 (ms) | max (ms) |\n");
    std::printf("|---|---|---:|---:|---:|\n");
    for (std::size_t i = 0; i < costs.size(); ++i)
        std::printf("| %zu%s | `%s` | %.3f | %.3f | %.3f |\n", i + 1,
                    i + 1 == 5 ? " (game over)" : "", kSteps[i].picture, quantileMs(costs[i], 0.5),
                    quantileMs(costs[i], 0.9), quantileMs(costs[i], 1.0));
    std::printf("\n");
}

// The headless platform cannot clip a window to its rounded shape, and says so
// for every window; nothing else it says is dropped.
void quietMasks(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.contains(QLatin1String("window masks")))
        previousHandler(type, context, text);
}

} // namespace

int main(int argc, char* argv[]) {
    int games = 100;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--games") == 0)
            games = std::max(1, std::atoi(argv[i + 1]));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    previousHandler = qInstallMessageHandler(quietMasks);
    QApplication app(argc, argv);

    const struct {
        Pace pace;
        int games;
        const char* title;
    } paces[] = {
        {Pace::Settled, games, "Answering once the window has settled"},
        {Pace::FastPlayer, std::min(games, 20),
         "A fast player: an answer every 100 ms from the first frame"},
        {Pace::MachineSpeed, games, "Answering at machine speed from the first frame (worst case)"},
    };
    bool ok = true;
    for (const auto& p : paces) {
        std::array<std::vector<qint64>, 5> costs;
        std::array<std::vector<qint64>, 5> warmUp;
        if (p.games > 1)
            ok = playOne(p.pace, warmUp) && ok; // first use of every code path, not counted
        for (int g = 0; g < p.games; ++g)
            ok = playOne(p.pace, costs) && ok;
        char title[160];
        std::snprintf(title, sizeof title, "%s, %d games:", p.title, p.games);
        printTable(title, costs);
    }
    return ok ? 0 : 1;
}
