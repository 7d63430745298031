// Counts a frozen run back in. Its one open parameter says whether it follows a revive, in which
// case a player who keeps dying the same way is offered the boost that would help.
#pragma once

#include <optional>

#include "core/ui/ui_window.h"

namespace lumora {

class CanvasGroup;
class CoolDownButton;
class Image;
class Text;

class ReadyPanel : public UIPanel {
 public:
  enum class ASSISTANCE_TYPE { Invincible, Slow };

  void OnInit() override;
  void OnEnable(const UIParams& params) override;
  void OnDisable(const UIParams& params) override;

 private:
  void StartEffect();
  void OnUpdate() override;
  void EffectOver();
  std::optional<ASSISTANCE_TYPE> ChooseAssistance() const;
  void ShowAssistance();
  void OnClickBuyButton();

  Ref<Text> _ReadyText;
  Ref<CanvasGroup> readyGroup_;
  Ref<Object> aidWindow_, priceInfo_;
  Ref<CoolDownButton> _AssistanceBuyButton;
  Ref<Text> _AssistancePriceText, _AssistanceOriginPriceText;
  Ref<Image> _AssistanceIcon;

  bool _StartFlag = false;
  float _TimeCount = 0;
  int _AnimState = 3;  // The steps still to come.
  bool _IsRelive = false;
  ASSISTANCE_TYPE _AssistanceType = ASSISTANCE_TYPE::Invincible;
};

}  // namespace lumora
