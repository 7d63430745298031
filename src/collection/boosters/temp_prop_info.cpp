/*
 * Shows which booster is lent for the run and hides itself after a few seconds. LentProp turns the
 * player's code into a picture and a name, and the picture and text setters each ask it afresh.
 */
#include "collection/boosters/temp_prop_info.h"

#include "core/game_libs.h"
#include "data/save/player_record.h"
#include "engine/base/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lumora {
namespace {

constexpr float kShownSeconds = 3;

}  // namespace

LUMORA_COMPONENT(TempPropInfo);

void TempPropInfo::Describe(Fields& f) {
  f("_iconSlow", _iconSlow)("_iconCoinMagnet", _iconCoinMagnet)("_iconInvincible", _iconInvincible);
  f("_iconDoubleScore", _iconDoubleScore)("_itemPic", _itemPic)("_infoText", _infoText);
}

// Codes 3 and 5 both show the invincible booster. A code outside 1 to 5 gives nothing, and then
// both setters leave their controls untouched.
std::optional<TempPropInfo::Prop> TempPropInfo::LentProp() const {
  switch (Player().isGetTempProp) {
    case 1:
      return Prop{_iconSlow, "减速道具"};
    case 2:
      return Prop{_iconCoinMagnet, "金币磁铁"};
    case 4:
      return Prop{_iconDoubleScore, "双倍得分"};
    case 3:
    case 5:
      return Prop{_iconInvincible, "无敌道具"};
    default:
      return std::nullopt;
  }
}

void TempPropInfo::Init() {
  SetItemPic();
  SetItemInfo();
  // The timer starts whether or not a booster is lent, so the notice closes either way.
  CallAfter(this, kShownSeconds, [this] { OnBtnExit(); });
}

void TempPropInfo::SetItemPic() {
  if (const auto prop = LentProp()) {
    _itemPic->sprite = prop->icon;
    // The size is taken from the sprite, so it must be set after it.
    _itemPic->SetNativeSize();
  }
}

void TempPropInfo::SetItemInfo() {
  if (const auto prop = LentProp()) _infoText->text = Format("{0}x1(仅本局有效)", prop->name);
}

void TempPropInfo::OnBtnExit() { GameLibs::SetSafeActive(object(), false); }

}  // namespace lumora
