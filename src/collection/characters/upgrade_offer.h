// The controls that offer one upgrade step: its materials, and a button or the reason there is
// none.
#pragma once

#include <array>

#include "collection/characters/item_upgrade.h"
#include "engine/scene/object.h"

namespace lumora {

class CoolDownButton;
class Image;
class Text;

struct UpgradeOffer {
  struct SkillLevelUpConsumeItem {
    Ref<Object> obj;
    Ref<Image> icon;
    Ref<Text> needValue, haveValue;
  };

  void ShowConsumeItem(int character, int itemIndex) const;

  std::array<SkillLevelUpConsumeItem, ItemUpgrade::kMaterialsPerStep> _ArraySkillConsume;
  Ref<CoolDownButton> upgradeButton;
  Ref<Object> notEnough;
};

}  // namespace lumora
