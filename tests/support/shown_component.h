// Shows a part of a screen that no window of the game holds. The test calls its Update.
#pragma once

#include <string_view>

#include "engine/scene/template.h"

namespace lumora {

template <class T>
class ShownComponent {
 public:
  explicit ShownComponent(std::string_view path) {
    part_.Construct(Instantiate(RequireTemplate(path), FindObject("UI/Top")), {});
    part_.TryInit();
    part_.OnEnable({});
  }

  T* operator->() { return &part_; }

 private:
  T part_;
};

}  // namespace lumora
