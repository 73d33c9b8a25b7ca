// gtest.h: the two GoogleTest macros the recording fake window uses, reported to check.h's runner.
// SPDX-License-Identifier: GPL-2.0-or-later
// mingw-w64 has no GoogleTest; the Windows tests compile game/tests/fake_window.cpp
// with this folder first on the include path.
#pragma once

#include "check.h"

namespace wintest {
// Collects a streamed message and records it as a failure when the statement ends.
class StreamedFailure {
public:
    StreamedFailure(const char* file, int line) : file_(file), line_(line) {}
    ~StreamedFailure() { fail(file_, line_, out_.str()); }
    template <typename T> StreamedFailure& operator<<(const T& v) {
        out_ << v;
        return *this;
    }

private:
    const char* file_;
    int line_;
    std::ostringstream out_;
};
} // namespace wintest

#define ADD_FAILURE() ::wintest::StreamedFailure(__FILE__, __LINE__)
#define ASSERT_NE(a, b)                                                                            \
    do {                                                                                           \
        if ((a) == (b)) {                                                                          \
            ::wintest::fail(__FILE__, __LINE__, #a " != " #b);                                     \
            return;                                                                                \
        }                                                                                          \
    } while (false)
