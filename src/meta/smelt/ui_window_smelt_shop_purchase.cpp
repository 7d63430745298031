// The smelt shop's purchases: checking a recipe, paying it and handing out what it makes.
#include "core/ui/dialog/ui_panel_dialog.h"
#include "core/ui/widgets/btn_items_info.h"
#include "data/save/daily_quests.h"
#include "data/save/materials.h"
#include "meta/rewards/open_box.h"
#include "meta/smelt/smelt_draws.h"
#include "meta/smelt/ui_window_smelt_shop.h"
#include "services/analytics/report_manager.h"

namespace lumora {
namespace {

// The codes in between, 1 to 3, are ingredient slots, so kShortOfCoins has to stay one past the
// last slot.
constexpr int kPaid = 0;
constexpr int kShortOfCoins = 4;

// Both tables are indexed by material id and must keep the same order: id 1 is 雪花, found in
// 冰雪秘境地图.
constexpr std::array _itemsName{"沙粒", "雪花", "羽毛", "灵叶", "火焰", "精矿"};
constexpr std::array _itemsMap{"火星神庙地图", "冰雪秘境地图", "炫光乐园地图",
                               "伊甸密林地图", "熔岩之地地图", "银河山谷地图"};

bool IsMaterial(int id) { return id >= 0 && id < UIWindowSmeltShop::itemsTotalNum; }

}  // namespace

// A refused recipe leaves the count alone. With two keys made so far, the count and the turn id
// both become 3 and go to the player's record.
void UIWindowSmeltShop::OnKeyBtnClick() {
  if (!Smelt(_keyBtnInfo)) return;
  // Stored first, because the reveal names the key by its number.
  _keyTurnId = ++_keyCount;
  Player()._keyCount = _keyCount;
  Player()._keyTurnID = _keyTurnId;
  OpenBox::GetReward({.type = TypeReward::_Key, .value = 1});
}

// The draw is made only once Smelt has taken the payment, so a refusal draws nothing. The four
// handlers below keep to the same order.
void UIWindowSmeltShop::OnPropBtnClick() {
  if (Smelt(_propBtnInfo)) OpenBox::GetReward(smelt::DrawProps());
}

void UIWindowSmeltShop::OnCommonBtnClick() {
  if (Smelt(_commonBtnInfo)) OpenBox::GetReward(smelt::DrawCharacter(smelt::_commonCharId));
}

void UIWindowSmeltShop::OnRareBtnClick() {
  if (Smelt(_rareBtnInfo)) OpenBox::GetReward(smelt::DrawCharacter(smelt::_rareCharId));
}

void UIWindowSmeltShop::OnCharBtnClick() {
  if (Smelt(_charBtnInfo)) OpenBox::GetReward(smelt::DrawCharacterOfAnyRarity());
}

void UIWindowSmeltShop::OnPetsBtnClick() {
  if (Smelt(_petsBtnInfo)) OpenBox::GetReward(smelt::DrawPet());
}

bool UIWindowSmeltShop::Smelt(const Recipe& recipe) {
  const auto& [first, second, third, cost] = recipe;
  const int result =
      CheckItemsNum(first->_itemsID, first->_itemsNum, second->_itemsID, second->_itemsNum,
                    third->_itemsID, third->_itemsNum, cost->_itemsNum);
  if (result == kPaid) {
    // The payment has changed the stock, so the numbers on show are written afresh.
    InitNumText();
    CheckSmeltQuest();
  } else if (result == kShortOfCoins) {
    UIPanelDialog::Open({.title = "获取更多金币吧",
                         .typeDialog = UIPanelDialog::TypeDialog::AdOrBuy,
                         .typePromotion = UIPanelDialog::TypePromotion::Coin,
                         .isAllowBuy = true});
  } else {
    // The result counts slots from 1 and the recipe from 0. The slot named here held a real
    // material, since other ids are skipped in the check.
    PopLockInfo(recipe[result - 1]->_itemsID);
  }
  return result == kPaid;
}

// Adds up the price per material before anything is taken, so a material listed twice is checked
// against its sum. With 5 in stock and two slots asking 3 each, the first passes and the second
// needs 6, which gives 2. Payment comes after the last check, so a refusal costs nothing.
int UIWindowSmeltShop::CheckItemsNum(int itemFirst, int itemFirNum, int itemSec, int itemSecNum,
                                     int itemThr, int itemThrNum, int coinCost) {
  const std::pair<int, int> ingredients[] = {
      {itemFirst, itemFirNum}, {itemSec, itemSecNum}, {itemThr, itemThrNum}};
  std::array<int, itemsTotalNum> price{};
  for (int slot = 0; slot < std::ssize(ingredients); ++slot) {
    const auto [id, amount] = ingredients[slot];
    if (!IsMaterial(id)) continue;
    price[id] += amount;
    if (MaterialStock(id) < price[id]) return slot + 1;
  }
  const double coinsLeft = Player().currentCoin() - coinCost;
  // Spending the last coin is allowed: 500 coins against a cost of 500 leaves 0 and passes.
  if (coinsLeft < 0) return kShortOfCoins;
  ReportManager::Instance().CostCoins("Coin", "炼金商店合成消耗", coinCost, int(coinsLeft));
  PaySmeltPrice(price, coinCost);
  return kPaid;
}

void UIWindowSmeltShop::PaySmeltPrice(const std::array<int, itemsTotalNum>& materials,
                                      int CoinNum) {
  // Materials outside the recipe have a price of 0 and keep their stock.
  for (int id = 0; id < itemsTotalNum; ++id) MaterialStock(id) -= materials[id];
  Player().PayCoins(CoinNum);  // The caller has checked the balance.
}

// The id must be from 0 to 5, as at() throws for anything else.
void UIWindowSmeltShop::PopLockInfo(int LockType) {
  const char* name = _itemsName.at(LockType);
  UIPanelDialog::Open(
      {.title = fmt::format("{}不足", name),
       .body = fmt::format("请于无尽模式{}获取足够{}", _itemsMap.at(LockType), name)});
}

void UIWindowSmeltShop::CheckSmeltQuest() {
  AdvanceDailyQuests(SaveGame::QuestNew::QuestTypeNew::_Smelt);
}

int UIWindowSmeltShop::GetItemsNumHave(int id) { return IsMaterial(id) ? MaterialStock(id) : 0; }

std::string_view UIWindowSmeltShop::GetPropName(TypeReward type) {
  switch (type) {
    case TypeReward::_Slow:
      return "慢动作";
    case TypeReward::_CoinMagnet:
      return "金币磁铁";
    case TypeReward::_HeadStart:
      return "初始加速";
    case TypeReward::_DoubleScore:
      return "双倍得分";
    case TypeReward::_Invincible:
      return "无敌道具";
    default:
      return "未知道具类型,出现此文字表示炼金获取道具出现BUG";
  }
}

}  // namespace lumora
