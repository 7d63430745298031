// A panel that upgrades one item of one character. It is opened with {item, character}.
#pragma once

#include "collection/characters/upgrade_offer.h"
#include "core/ui/ui_window.h"

namespace lumora {

class UpgradeCharacterItem : public UIPanel {
 public:
  void OnInit() override;
  void OnEnable(const UIParams& params) override;
  void OnDisable(const UIParams& params) override;

 private:
  void RefreshShow();
  void ShowValue(Text& valueText, int level) const;
  void OnClickUpBtn();
  void OnClickExitBtn();

  int itemIndex_ = 0;
  int character_ = 0;
  Ref<Object> itemInfo_;
  UpgradeOffer offer_;
};

}  // namespace lumora
