// Spending, realm costs and buildings.

#include "core/resources/res_manager.h"
#include "core/ui/dialog/ui_panel_dialog.h"
#include "data/config/config_const.h"
#include "data/config/config_util.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "services/analytics/report_manager.h"

namespace lumora::ConfigUtil {
namespace {

// These must match the `type` cells of the realm step sheets letter for letter, since costs are
// told apart by comparing them.
constexpr char kCoin[] = "coin", kStar[] = "star", kLuckyCoin[] = "ratestar";
constexpr char kSpendReason[] = "建造";

using enum ResManager::AtlasType;
// Entry i belongs to building i, so the order matters: building 2 shows the leaf icon from the
// SMELT atlas.
constexpr std::pair<ResManager::AtlasType, const char*> kProductIcons[ConfigConst::TempleNum] = {
    {SMELT, ConfigConst::_SnowPath},    {PROMOTION, ConfigConst::_CoinPath},
    {SMELT, ConfigConst::_LeafPath},    {COMMON, ConfigConst::_ScoreBuffPath},
    {SMELT, ConfigConst::_SandPath},    {COMMON, ConfigConst::_EquipmentBuffPath},
    {SMELT, ConfigConst::_MineralPath}, {COMMON, ConfigConst::_LabourBuffPath},
    {SMELT, ConfigConst::_FeatherPath}, {COMMON, ConfigConst::_CoinBuffPath},
    {SMELT, ConfigConst::_FlamePath},   {COMMON, ConfigConst::_RandomEquipmentBuffPath},
};

// Each world has a sheet of its own. Null is left for a value outside the enum.
const design::Sheet<design::RealmStepRow>* StepsOf(WorldMap world) {
  const auto& file = GameDesign::Instance()._FileCultivate;
  switch (world) {
    case WorldMap::Mars:
      return &file._SheetUnlockConditionMars;
    case WorldMap::Jungle:
      return &file._SheetUnlockConditionJungle;
    case WorldMap::Ice:
      return &file._SheetUnlockConditionIce;
    case WorldMap::Light:
      return &file._SheetUnlockConditionLight;
    case WorldMap::Dark:
      return &file._SheetUnlockConditionDark;
    case WorldMap::Volcano:
      return &file._SheetUnlockConditionVolcano;
  }
  return nullptr;
}

// Rows are keyed by "building_level". For building 3 at level 2, one level ahead looks for "3_3".
// A level that has no row, such as the one after the last, gives null.
const design::BuildingRow* FindBuildingRow(int buildIndex, int levelsAhead) {
  const int level = Player().cultivate.workingInfoList.at(buildIndex).level + levelsAhead;
  const auto& rows = GameDesign::Instance()._FileCultivate._SheetBuildingInfo;
  const auto row =
      std::ranges::find(rows, fmt::format("{}_{}", buildIndex, level), &design::BuildingRow::id);
  return row == rows.end() ? nullptr : &*row;
}

// Whatever is neither coins nor stars is explained as a lack of lucky coins, so callers must pass
// one of the three known types.
void ExplainShortage(std::string_view type) {
  using enum UIPanelDialog::TypePromotion;
  if (type == kCoin) return UIPanelDialog::Offer("金币不足", Coin, "养成建造");
  if (type == kStar) return UIPanelDialog::Offer("星星不足", Star, "养成建造");
  UIPanelDialog::Open({.title = "幸运币不足", .body = "请去关卡模式赚取更多幸运币！"});
}

}  // namespace

CultivateCondition GetCurrentThemeCutivateConditionType(int index) {
  const auto* steps = StepsOf(Player().CurrentCultivateTheme());
  // The default condition has an empty type and a count of -1; TryUseWealth ignores such a type.
  if (!steps) return {};
  const design::RealmStepRow& row = (*steps)[index];
  return {row.type, row.count, GetConditionTypeSprite(row.type)};
}

Asset<Sprite> GetConditionTypeSprite(std::string_view type) {
  if (type == kCoin) return ResManager::LoadSprite(DAILY_REWARD, "icon_money_blue");
  if (type == kStar) return ResManager::LoadSprite(DAILY_REWARD, "icon_star_cultivate");
  if (type == kLuckyCoin) return ResManager::LoadSprite(COMMON, "lucky_coin_cultivate");
  return nullptr;
}

void TryUseWealth(std::string_view type, int count, const std::function<void()>& OnSuccess) {
  // All three functions take a count and return whether the cost is met, so the rest of the method
  // needs no cases.
  const auto pay = type == kCoin        ? TryUseCoin
                   : type == kStar      ? TryUseStar
                   : type == kLuckyCoin ? TryUseRateStar
                                        : nullptr;
  // An unknown type ends here, with no payment, no dialog and no callback.
  if (!pay) return;
  // The attempt to pay is itself the check of the balance, so there is no separate test that could
  // disagree with it.
  if (!pay(count)) return ExplainShortage(type);
  // Runs only after the cost is met, so the callback may unlock things at once. It may also be
  // empty.
  if (OnSuccess) OnSuccess();
}

bool SpendCoins(int price, std::string_view reason) {
  if (!Player().PayCoins(price)) return false;
  // Must follow the payment, because the balance is read here and has to be the one that is left.
  ReportManager::Instance().CostCoins("金币", reason, price, Player().currentCoin());
  return true;
}

bool SpendStars(int price, std::string_view reason) {
  if (!Player().PayStars(price)) return false;
  // Stars go through the same report call as coins; the first argument tells the two apart.
  ReportManager::Instance().CostCoins("星星", reason, price, Player()._star());
  return true;
}

// Realm costs paid in coins or stars share one reason in the reports; other spending calls
// SpendCoins or SpendStars with its own.
bool TryUseCoin(int number) { return SpendCoins(number, kSpendReason); }

bool TryUseStar(int number) { return SpendStars(number, kSpendReason); }

// As nothing is deducted, the same lucky coins can meet the cost of one step after another.
bool TryUseRateStar(int number) { return Player().RateStarTotalNum() >= number; }

int GetMaxCompleteBuildingNum() {
  int count = 0;
  for (const auto& realm : Player().cultivate.progressInfoList) {
    // The stored progress is added as it is: a finishing step at 0 adds nothing and one at 1 adds
    // a building.
    for (const int step : realm.kFinishingSteps) count += realm.unlockProgress.at(step);
  }
  return count;
}

const design::BuildingRow* GetDesignBuildingInfo(int buildIndex) {
  return FindBuildingRow(buildIndex, 0);
}

// Null here while GetDesignBuildingInfo gives a row means that the sheet has no further level for
// the building.
const design::BuildingRow* GetDesignBuildingInfoNext(int buildIndex) {
  return FindBuildingRow(buildIndex, 1);
}

std::string GetBuildingNameByBuildIndex(int buildIndex) {
  // The underscore keeps building 1 from matching the rows of building 10, whose ids begin with
  // "10_".
  const std::string prefix = fmt::format("{}_", buildIndex);
  for (const design::BuildingRow& row : GameDesign::Instance()._FileCultivate._SheetBuildingInfo) {
    // The first row of the building gives the name, whatever level the player has reached, so the
    // record is not needed.
    if (row.id.starts_with(prefix)) return row.name;
  }
  return {};
}

Asset<Sprite> GetBuildingSprite(int buildIndex) {
  // Keeps an index outside the twelve buildings from reading past the icon table.
  if (buildIndex < 0 || buildIndex >= ConfigConst::TempleNum) return nullptr;
  const auto [atlas, name] = kProductIcons[buildIndex];
  return ResManager::LoadSprite(atlas, name);
}

}  // namespace lumora::ConfigUtil
