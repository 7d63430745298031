// A modal veil with an optional message, and a white flash.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace lumora {

class CanvasGroup;
class Text;

class LoadingMini : public Behaviour {
 public:
  static inline Ref<LoadingMini> Instance;

  void Describe(Fields& f) override;

  // Both are ignored while the veil is fading.
  void SetInLoading(float alpha, std::string text);
  void SetOutLoading();
  void SetWhiteEffect();

 private:
  void Awake() override { Instance = this; }
  Routine FadeVeil(bool in);
  Routine Flash();

  Ref<CanvasGroup> _canvas;
  Ref<CanvasGroup> _canvasWhite;
  Ref<Text> _text;
  bool _isLoading = false;
};

}  // namespace lumora
