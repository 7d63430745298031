/*
 * Looks up a row of the cost sheet to show it or to charge it. Callers pass no realm, so both
 * follow the one current at the time of the call.
 */
#include "meta/realms/realm_cost.h"

#include "data/config/config_util.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lumora {

CostLabel::CostLabel(const Object& holder)
    : icon_(holder.At<Image>("Image")), amount_(holder.At<Text>("TextNum")) {}

void CostLabel::Show(int row) const {
  const auto cost = ConfigUtil::GetCurrentThemeCutivateConditionType(row);
  icon_->sprite = cost.sprite;
  amount_->text = std::to_string(cost.count);
}

// Returns nothing, so work that depends on the payment belongs in `onPaid`.
void PayRealmCost(int row, const std::function<void()>& onPaid) {
  const auto cost = ConfigUtil::GetCurrentThemeCutivateConditionType(row);
  ConfigUtil::TryUseWealth(cost.type, cost.count, onPaid);
}

}  // namespace lumora
