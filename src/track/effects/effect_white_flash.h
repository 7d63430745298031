// Whitens the whole screen for a moment, when the named event bus asks for it.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class CanvasGroup;

class EffectWhiteFlash : public Behaviour {
 public:
  void Describe(Fields& f) override;

  // In real seconds. A call during a flash only cuts the running fade short.
  void EffectWhiteScreen(float timeFx);
  void EffectWhiteScreenCustom(float timeBegin, float timeDelay, float timeEnd);
  void EffectWhiteScreen_ChangeTheme(float timeFx);

 private:
  void Awake() override;
  void OnDestroy() override;
  template <class Operation>
  void ForEachListener(Operation operation);
  void Flash(float fadeIn, float hold, float fadeOut);
  Routine Fade(float fadeIn, float hold, float fadeOut);

  Ref<CanvasGroup> WhiteScreen_CanvasGroup;
};

}  // namespace lumora
