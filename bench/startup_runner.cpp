// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the game and the bare window alternately, each run a fresh process, and reports the
// medians of the time from process start to first paint and of the peak resident memory up to
// that moment.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// One measured start: milliseconds from just before fork to the moment the child reports, and the
// child's reported peak resident memory in MB.
struct Run {
    double ms;
    double peakMb;
};

// Monotonic nanoseconds; subtracting the child's reported moment from this only makes sense if the
// child reads the same clock.
long long nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

bool runOnce(const char* program, Run& run)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    // Taken before fork, so process creation and exec count toward the start-up time.
    const long long start = nowNs();
    const pid_t pid = fork();
    if (pid == 0) {
        // The child's standard output becomes the pipe; both original ends are closed so that only
        // that copy stays open.
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    // Without closing the parent's write end, read would never see end of file.
    close(out[1]);
    std::string text;
    char buffer[64];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long long paintedNs = 0;
    long peakKb = 0;
    // Fails on a signal, a non-zero exit (127 if exec failed) or output that does not start with
    // two numbers; e.g. a reported peak of 20480 kB gives 20.0 MB.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0
        || std::sscanf(text.c_str(), "%lld %ld", &paintedNs, &peakKb) != 2)
        return false;
    run.ms = static_cast<double>(paintedNs - start) / 1e6;
    run.peakMb = static_cast<double>(peakKb) / 1024.0;
    return true;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    // Even counts average the middle two: {1, 3, 5, 7} gives 4.
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s GAME BARE [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
    std::vector<double> ms[2], mb[2];
    for (int i = 0; i < runs; ++i) {
        for (int which = 0; which < 2; ++which) {
            Run run{};
            // One failed run ends the whole benchmark with exit status 1.
            if (!runOnce(argv[1 + which], run)) {
                std::fprintf(stderr, "run of %s failed\n", argv[1 + which]);
                return 1;
            }
            ms[which].push_back(run.ms);
            mb[which].push_back(run.peakMb);
        }
    }
    const double gameMs = median(ms[0]), bareMs = median(ms[1]);
    const double gameMb = median(mb[0]), bareMb = median(mb[1]);
    std::printf("start-up, medians of %d alternating runs each\n", runs);
    std::printf("%-12s %10s %14s\n", "program", "first paint", "peak RSS");
    std::printf("%-12s %8.1f ms %11.1f MB\n", "game", gameMs, gameMb);
    std::printf("%-12s %8.1f ms %11.1f MB\n", "bare window", bareMs, bareMb);
    // E.g. 130 ms against 100 ms gives 1.30, just on target; the targets are only printed and the
    // exit status stays 0.
    std::printf("ratio %.2f (target <= 1.30), extra memory %.1f MB (target <= 10)\n",
                gameMs / bareMs, gameMb - bareMb);
    return 0;
}
