// One stay of a screen in view. A video answers seconds after it was asked for, and by then the
// player may have left by another button: an action tied to the stay is dropped once that is over.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/ref.h"

namespace lumora {

class Opening {
 public:
  void Begin() { stay_ = std::make_unique<Tracked>(); }
  void End() { stay_.reset(); }

  std::function<void()> Tie(std::function<void()> action) const {
    return [stay = Ref<Tracked>(stay_.get()), action = std::move(action)] {
      if (stay) action();
    };
  }

 private:
  std::unique_ptr<Tracked> stay_;
};

}  // namespace lumora
