/*
 * Sells single-use boosters for coins, one kind to a cell. The table kStocks ties each kind to its
 * count in the player's record and its name in reports, and both the display and the purchase look
 * their kind up there. A cell fills itself in when enabled and again after its own purchase;
 * ReloadInfos does the same for the whole page.
 */
#include "collection/boosters/hud_single_use.h"

#include <algorithm>

#include "core/ui/dialog/ui_panel_dialog.h"
#include "data/config/config_util.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/analytics/report_manager.h"
#include "services/localization/localized_resources_manager.h"

namespace lumora {
namespace {

using Kind = SingleUseInterface::TypeSingleUse;

// Plain function pointers suffice because the lambdas capture nothing; they hide whether the
// record keeps a count behind accessors or as a bare field.
struct Stock {
  Kind kind;
  std::string name;  // For analytics.
  int (*get)();
  void (*set)(int);
};

const Stock kStocks[] = {
    {Kind::Timeshifft, "慢动作", [] { return Player().NumTimeShift(); },
     [](int n) { Player().SetNumTimeShift(n); }},
    {Kind::CoinMagnet, "磁铁", [] { return Player().NumActiveCoin(); },
     [](int n) { Player().SetNumActiveCoin(n); }},
    {Kind::DoubleScore, "双倍得分", [] { return Player()._numDoubleScore; },
     [](int n) { Player()._numDoubleScore = n; }},
    {Kind::HeadStart, "初始加速", [] { return Player()._numHeadStart; },
     [](int n) { Player()._numHeadStart = n; }},
    {Kind::Invincible, "无敌道具", [] { return Player().NumInvincible(); },
     [](int n) { Player().SetNumInvincible(n); }},
};

// Null means that the kind has no stock entry, as with Life_Stone and Chest, so callers must test
// the result.
const Stock* StockOf(Kind kind) {
  const auto found = std::ranges::find(kStocks, kind, &Stock::kind);
  return found != std::end(kStocks) ? found : nullptr;
}

}  // namespace

LUMORA_COMPONENT(SingleUseInterface);
LUMORA_COMPONENT(HudSingleUse);

void SingleUseInterface::Describe(Fields& f) {
  f("_type", _type)("_strValue", _strValue)("_strPrice", _strPrice)("_button", _button);
}

void SingleUseInterface::Awake() {
  _button->onClick.Add(this, &SingleUseInterface::OnButtonBuyChooseNumber);
}

// The kind's number is the row number, so the order of the enumerators must follow the sheet.
int SingleUseInterface::Price() const {
  return GameDesign::Instance()._FileLumora_Shop._SheetSingle_Use[int(_type)].coin_price;
}

void SingleUseInterface::LoadInfo() {
  _strPrice->text = FormatNumber(Price(), "n0");
  // Without a stock entry only the price is written, and the count text keeps what it had.
  if (const Stock* stock = StockOf(_type)) {
    const auto& strings = LocalizedResourcesManager::Instance();
    _strValue->text = Format(strings.GetText(UI_TextKey::BOOSTERMENU_YOU_HAVE), stock->get());
  }
}

void SingleUseInterface::OnButtonBuyChooseNumber() {
  const Stock* stock = StockOf(_type);
  if (!stock) return;
  const int price = Price();
  // At a price of 500, a player with 500 coins gets the offer, while one with 501 buys and keeps
  // 1.
  if (Player().currentCoin() <= price) {  // These never take the last coin.
    return UIPanelDialog::Offer("获取更多金币吧", UIPanelDialog::TypePromotion::Coin,
                                "商店购买道具");
  }
  ReportManager& reports = ReportManager::Instance();
  ConfigUtil::SpendCoins(price, "商店购买道具");
  stock->set(stock->get() + 1);
  reports.GetItem(stock->name, "商店购买", 1);
  reports.ShopTrade(stock->name, stock->name + "购买", 1, "金币", price);
  LoadInfo();
}

void HudSingleUse::InitIn() {
  _isPlayEffect = false;
  _currentPage = 0;
}

void HudSingleUse::ReloadInfos() {
  for (SingleUseInterface* cell : _listBoost) cell->LoadInfo();
}

}  // namespace lumora
