/*
 * Draws what an upgrade costs into a fixed set of slots and shows either the upgrade button or the
 * notEnough sign, depending on what the player holds.
 */
#include "collection/characters/upgrade_offer.h"

#include "core/resources/res_manager.h"
#include "core/ui/cool_down_button.h"
#include "engine/base/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lumora {
namespace {

constexpr Color kShortColor{1, 0.36f, 0.28f, 1};

}  // namespace

void UpgradeOffer::ShowConsumeItem(int character, int itemIndex) const {
  const auto cost = ItemUpgrade::NextCost(character, itemIndex);
  bool enough = true;
  for (size_t j = 0; j < _ArraySkillConsume.size(); ++j) {
    const SkillLevelUpConsumeItem& slot = _ArraySkillConsume[j];
    // A cost with one material hides the second slot.
    slot.obj->SetActive(j < cost.size());
    if (j >= cost.size()) continue;
    slot.icon->sprite = ResManager::LoadSprite(ResManager::AtlasType::SMELT, cost[j].IconName());
    slot.needValue->text = Format("/{0}", cost[j].num);
    slot.haveValue->text = FormatNumber(cost[j].Held());
    slot.haveValue->color = cost[j].IsCovered() ? kWhite : kShortColor;
    // One short material withholds the button: holding 5 where 3 are needed and 1 where 2 are
    // needed leaves this false.
    enough &= cost[j].IsCovered();
  }
  upgradeButton->object()->SetActive(enough);
  notEnough->SetActive(!enough);
}

}  // namespace lumora
