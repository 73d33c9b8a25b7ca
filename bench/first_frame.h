// first_frame.h: tells when a window's first frame has reached the display, for the start-up
// benchmark. SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <functional>

class QWidget;

namespace cinco::bench {

// CLOCK_MONOTONIC in nanoseconds: one clock for the launcher and the program it starts.
std::int64_t monotonicNs();

// Prints "<key>=<monotonicNs()>" on its own line of standard output, flushed at once.
void report(const char* key);

// Prints "<key>=<CPU time of the whole process so far, in microseconds>", flushed:
// the work done, which the load of a shared machine disturbs less than the clock.
void reportCpuTime(const char* key);

// Prints "<key>=<page faults of the process so far>", flushed: every page a program
// touches for the first time costs the kernel a fault, which its instructions omit.
void reportPageFaults(const char* key);

// Waits for the first paint of `window`. Once that frame has been flushed (and,
// on X11, the server has answered a round trip, so it holds the pixels), reports
// "first_frame_ns", "first_frame_cpu_us" and "first_frame_faults", and calls
// `then` from the event loop.
void onFirstFrame(QWidget* window, std::function<void()> then);

// Whether the program was asked to stay up after its first frame (--settle): the
// memory runs let the program finish what it does after the first frame.
bool settleRequested(int argc, char** argv);

} // namespace cinco::bench
