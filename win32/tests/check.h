// check.h: a small test runner for the Windows tests: named cases, checks, a closing count.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace wintest {

struct Case {
    std::string name;
    std::function<void()> body;
};

inline std::vector<Case>& cases() {
    static std::vector<Case> all;
    return all;
}

// Failures of the case that is running.
inline int& failures() {
    static int n = 0;
    return n;
}

inline void fail(const char* file, int line, const std::string& what) {
    // A case that goes wrong in a loop says so a few times, not thousands.
    if (++failures() <= 20)
        std::printf("  %s:%d: %s\n", file, line, what.c_str());
    else if (failures() == 21)
        std::printf("  (further failures of this case not shown)\n");
    std::fflush(stdout);
}

struct Register {
    Register(std::string name, std::function<void()> body) {
        cases().push_back({std::move(name), std::move(body)});
    }
};

// Whether a case's name contains one of the filter's parts, separated by commas
// ("paths,random"); every name matches an empty filter.
inline bool matches(std::string_view name, std::string_view filter) {
    if (filter.empty())
        return true;
    for (std::size_t at = 0; at <= filter.size();) {
        const std::size_t comma = std::min(filter.find(',', at), filter.size());
        const std::string_view part = filter.substr(at, comma - at);
        if (!part.empty() && name.find(part) != std::string_view::npos)
            return true;
        at = comma + 1;
    }
    return false;
}

// Runs every case whose name matches `filter` (all when empty) and prints
// "N passed, N failed"; the exit code is the number of failed cases, at most 1.
// A program with no case at all fails: its cases were never linked in.
inline int runAll(std::string_view filter) {
    if (cases().empty()) {
        std::printf("error: no test case is registered\n0 passed, 1 failed\n");
        std::fflush(stdout);
        return 1;
    }
    int passed = 0, failed = 0;
    for (const Case& c : cases()) {
        if (!matches(c.name, filter))
            continue;
        failures() = 0;
        std::printf("[ RUN  ] %s\n", c.name.c_str());
        std::fflush(stdout);
        c.body();
        std::printf("[ %s ] %s\n", failures() ? "FAIL" : " OK ", c.name.c_str());
        ++(failures() ? failed : passed);
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    std::fflush(stdout);
    return failed ? 1 : 0;
}

template <typename T> std::string show(const T& v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

} // namespace wintest

#define WT_CAT2(a, b) a##b
#define WT_CAT(a, b) WT_CAT2(a, b)
// TEST_CASE("name") { ... } defines a case.
#define TEST_CASE(name)                                                                            \
    static void WT_CAT(wt_case_, __LINE__)();                                                      \
    static ::wintest::Register WT_CAT(wt_reg_, __LINE__)(name, &WT_CAT(wt_case_, __LINE__));       \
    static void WT_CAT(wt_case_, __LINE__)()

// CHECK(condition, what) records a failure and carries on; `what` is streamed.
#define CHECK(cond, ...)                                                                           \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            std::ostringstream wt_what;                                                            \
            wt_what << #cond << ": " __VA_OPT__(<<) __VA_ARGS__;                                   \
            ::wintest::fail(__FILE__, __LINE__, wt_what.str());                                    \
        }                                                                                          \
    } while (false)

// REQUIRE(...) is CHECK that leaves the case when it fails.
#define REQUIRE(cond, ...)                                                                         \
    do {                                                                                           \
        const int wt_before = ::wintest::failures();                                               \
        CHECK(cond __VA_OPT__(, ) __VA_ARGS__);                                                    \
        if (::wintest::failures() != wt_before)                                                    \
            return;                                                                                \
    } while (false)
