// The hub's strip of buff icons.
#pragma once

#include "core/ui/ui_window.h"
#include "meta/buffs/buff_icons.h"

namespace lumora {

class BuffComponent : public UIWindowComponent, public BuffIcons {
 public:
  void OnInit() override {
    // The order must be that of kEndTimes in buff_icons.cpp, as icons and end times are paired by
    // index.
    Bind({At("ScoreBuff"), At("DamageBuff"), At("EquipmentBuff"), At("LabourBuff"), At("CoinBuff"),
          At("RandomEquipment")});
  }

  void OnEnable(const UIParams& params) override {
    UIWindowComponent::OnEnable(params);
    SetAllImageDisable();
    // Applied now and not at the next OnUpdate, so running buffs show from the start.
    ConfigBuff();
  }

 private:
  void OnUpdate() override { ConfigBuff(); }
};

}  // namespace lumora
