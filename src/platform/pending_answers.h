// Answers that a service has ready but may not give inside the call that asked for them.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace lumora {

class PendingAnswers {
 public:
  void Add(std::function<void()> answer) { answers_.push_back(std::move(answer)); }

  // An answer added meanwhile waits for the next time.
  void Deliver() {
    for (const auto& answer : std::exchange(answers_, {})) Guarded(answer);
  }

 private:
  std::vector<std::function<void()>> answers_;
};

}  // namespace lumora
