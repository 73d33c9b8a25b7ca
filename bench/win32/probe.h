// probe.h: what the Windows start-up benchmark reads in its programs: the first paint, CPU time,
// memory. SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <windows.h>

#include <psapi.h>

#include <cstdio>

namespace cinco::bench {

// The wall clock in nanoseconds since 1970: under Wine it is the Linux side's
// CLOCK_REALTIME, which the launching script reads too (date +%s%N).
inline long long unixNs() {
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    const ULARGE_INTEGER t{{now.dwLowDateTime, now.dwHighDateTime}};
    return (static_cast<long long>(t.QuadPart) - 116444736000000000LL) * 100;
}

inline void report(const char* key, long long value) {
    std::printf("%s=%lld\n", key, value);
    std::fflush(stdout);
}

// Runs messages until none is left. Windows hands out WM_PAINT only when nothing else
// waits, so once the queue is empty every part of a shown window has been painted.
template <typename PreTranslate> void drain(PreTranslate preTranslate) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (!preTranslate(msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    GdiFlush();
}

// "first_paint_ns" (wall clock) and "first_paint_cpu_us" (the process's CPU time so far).
// With CINCO_BENCH_MARK set, it also asks Wine's server for an event of a name no one
// makes, so that a trace of the server's requests (wineserver -d1) shows the moment.
inline void reportFirstPaint() {
    report("first_paint_ns", unixNs());
    if (GetEnvironmentVariableW(L"CINCO_BENCH_MARK", nullptr, 0))
        OpenEventW(SYNCHRONIZE, FALSE, L"cinco-bench-first-paint");
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    const auto us = [](FILETIME f) {
        return static_cast<long long>(
                   ULARGE_INTEGER{{f.dwLowDateTime, f.dwHighDateTime}}.QuadPart) /
               10;
    };
    report("first_paint_cpu_us", us(kernel) + us(user));
}

// "peak_working_set_kib": the most memory the process has held at once.
inline void reportMemory() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    report("peak_working_set_kib", static_cast<long long>(counters.PeakWorkingSetSize / 1024));
}

} // namespace cinco::bench
