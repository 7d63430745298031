// Spreads a loop over the processor's cores.
#pragma once

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace lumora {

// Workers draw indexes from one shared counter, and the jthreads join before the function returns.
// An exception that leaves `body` ends the program.
inline void ParallelFor(size_t count, const std::function<void(size_t)>& body) {
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers;
  // The added one keeps a worker even where hardware_concurrency answers 0.
  while (workers.size() < std::min<size_t>(count, std::thread::hardware_concurrency() + 1)) {
    workers.emplace_back([&] {
      for (size_t i = next++; i < count; i = next++) body(i);
    });
  }
}

}  // namespace lumora
