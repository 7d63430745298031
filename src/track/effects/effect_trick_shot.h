// A caption that pops up to name a trick shot.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class Animator;
class Text;

class EffectTrickShot : public Behaviour {
 public:
  static inline Ref<EffectTrickShot> _this;

  void Describe(Fields& f) override;
  void PlayAnim(std::string text);

 private:
  void Awake() override { _this = this; }

  Ref<Animator> animator;
  Ref<lumora::Text> Text;
};

}  // namespace lumora
