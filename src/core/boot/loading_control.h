// The loading screen. It outlives the first scene, and fades away when its bar reaches 100 %.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"

namespace lumora {

class CanvasGroup;
class Image;
class Sprite;
class Text;

class LoadingControl : public Behaviour {
 public:
  static inline Ref<LoadingControl> Instance;

  void Describe(Fields& f) override;

  void InitLoading();
  // The bar never moves back.
  void AddStatePercent(int target);
  void OutLoading();
  // Needs the design tables and the strings.
  void UpdateTip();
  // For a boot that cannot go on.
  void ShowFailure(std::string_view reason);

  int _percentTarget = 0;
  int _percentLoading = 0;  // 101 once it is on its way out.
  bool _loadingComplete = false;

 private:
  void Awake() override;
  void FinishLoading();

  Ref<Object> _loadingLogo;
  Ref<CanvasGroup> _canvasGroup;
  Ref<Image> _imgScreen;
  std::vector<Asset<Sprite>> _spriteScreen;
  Ref<Image> _imgProcess;
  Ref<Text> _txtVersion;
  Ref<CanvasGroup> _tipBox;
  Ref<Text> _strTip;
};

}  // namespace lumora
