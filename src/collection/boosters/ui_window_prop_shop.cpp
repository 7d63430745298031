/*
 * Binds the upgrade page and its notice mark, then opens that page through the tab's own click
 * handler, so that opening the shop also loads the levels, records the visit and hides the mark.
 */
#include "collection/boosters/ui_window_prop_shop.h"

#include "collection/boosters/hud_upgrade.h"
#include "core/ui/widgets/page_tabs.h"
#include "data/save/player_record.h"

namespace lumora {

LUMORA_SCREEN(UIWindowPropShop);

void UIWindowPropShop::OnInit() {
  _tagUpgrade = At<HudUpgrade>("HudSubUpgrade");
  _notifyUpgrade = At("TopButton/btUpgrade/NotifyUpgrade");
  OnClickButtonUpgrade();
}

void UIWindowPropShop::OnClickButtonUpgrade() {
  At<PageTabs>("TopButton")->Show(_tagUpgrade->object());
  _tagUpgrade->LoadSkill();
  Player().isEnterUpgrade = true;
  _notifyUpgrade->SetActive(false);
}

}  // namespace lumora
