// The icons of the six timed buffs: each shows while its buff runs, and blinks as it runs out.
#pragma once

#include <array>

#include "engine/scene/object.h"

namespace lumora {

class Animator;

class BuffIcons {
 public:
  static constexpr int kCount = 6;

  // Score, boss damage, item level, stamina, coins, random item. Each has an Animator that blinks.
  void Bind(const std::array<Ref<Object>, kCount>& icons);

  void ConfigBuff();
  void SetAllImageDisable();
  void SetAllImageAble();

 private:
  std::array<Ref<Object>, kCount> icons_;
  std::array<Ref<Animator>, kCount> blinks_;
};

}  // namespace lumora
