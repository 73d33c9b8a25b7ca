// first_frame.cpp: tells when a window's first frame has reached the display, for the start-up
// benchmark. SPDX-License-Identifier: GPL-2.0-or-later
#include "first_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <QtGui/qguiapplication_platform.h>
#if defined(CINCO_BENCH_XCB) && QT_CONFIG(xcb)
#define CINCO_BENCH_SYNC_X11 1
#include <xcb/xcb.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <sys/resource.h>

namespace cinco::bench {

std::int64_t monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

void report(const char* key) {
    std::printf("%s=%lld\n", key, static_cast<long long>(monotonicNs()));
    std::fflush(stdout);
}

void reportCpuTime(const char* key) {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    std::printf("%s=%lld\n", key,
                static_cast<long long>(ts.tv_sec) * 1'000'000 + ts.tv_nsec / 1000);
    std::fflush(stdout);
}

void reportPageFaults(const char* key) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%s=%ld\n", key, usage.ru_minflt + usage.ru_majflt);
    std::fflush(stdout);
}

bool settleRequested(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--settle") == 0)
            return true;
    return false;
}

namespace {

// Waits until the display server has handled every request sent so far, the
// frame's image among them.
void syncDisplay() {
#ifdef CINCO_BENCH_SYNC_X11
    // The headless platform offers the interface too, without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* c = x11 ? x11->connection() : nullptr)
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
#endif
}

class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* window, std::function<void()> then)
        : QObject(window), window_(window), then_(std::move(then)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint) {
            window_->removeEventFilter(this);
            // The window paints first, its controls next, then the frame is
            // flushed; a zero timer runs once all of that is done.
            QTimer::singleShot(0, window_, [then = std::move(then_)] {
                syncDisplay();
                report("first_frame_ns");
                reportCpuTime("first_frame_cpu_us");
                reportPageFaults("first_frame_faults");
                then();
            });
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
    std::function<void()> then_;
};

} // namespace

void onFirstFrame(QWidget* window, std::function<void()> then) {
    new FirstPaint(window, std::move(then));
}

} // namespace cinco::bench
