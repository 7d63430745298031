// Times work, by the clock on the wall or by the processor time of all the process's threads.
#pragma once

#include <ctime>

namespace lumora {

struct Stopwatch {
  static double NowMs() {
    timespec now{};
    clock_gettime(countsProcessorTime ? CLOCK_PROCESS_CPUTIME_ID : CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
  }
  double ElapsedMs() const { return NowMs() - startMs; }

  // Other programs on the machine disturb processor time far less.
  static inline bool countsProcessorTime = false;

  double startMs = NowMs();
};

}  // namespace lumora
