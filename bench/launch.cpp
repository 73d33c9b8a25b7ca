// launch.cpp: starts a program and reports how long after its start it printed its marks, for
// bench/startup. SPDX-License-Identifier: GPL-2.0-or-later
//
// cinco-bench-launch PROGRAM [ARGS...]
//
// Reads the clock right before the program is started, then turns each line
// "<name>_ns=<CLOCK_MONOTONIC>" the program prints into "<name>_ms=<milliseconds
// since the start>". Adds "exit=<status>" and "maxrss_kib=<peak resident set>"
// (the kernel's figure, as /usr/bin/time reports it).
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

extern char** environ;

namespace {

long long monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    int out[2];
    if (pipe(out) != 0) {
        std::perror("pipe");
        return 1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);

    pid_t pid = 0;
    const long long start = monotonicNs();
    if (const int err = posix_spawn(&pid, argv[1], &actions, nullptr, argv + 1, environ);
        err != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", argv[1], std::strerror(err));
        return 1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);

    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0)
            text.append(buffer, std::size_t(n));
    }
    close(out[0]);

    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);

    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(from, end - from);
        from = end + 1;
        const std::size_t mark = line.find("_ns=");
        if (mark == std::string::npos) {
            std::printf("%s\n", line.c_str());
            continue;
        }
        const long long at = std::atoll(line.c_str() + mark + 4);
        std::printf("%s_ms=%.3f\n", line.substr(0, mark).c_str(), double(at - start) / 1e6);
    }
    std::printf("exit=%d\nmaxrss_kib=%ld\n",
                WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), usage.ru_maxrss);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}
