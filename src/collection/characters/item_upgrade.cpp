/*
 * Raises the level of a character's items in exchange for materials, and works out what a level is
 * worth. Items and materials are plain indices whose order is shared by the tables here, the
 * design sheets and the saved levels. NextCost turns a sheet's text into a list of materials, and
 * TryUpgrade checks that whole list before it takes anything. Bonus levels from a timed buff and
 * from pets are added up separately and never saved as item levels.
 */
#include "collection/characters/item_upgrade.h"

#include <algorithm>
#include <sstream>

#include "collection/pets/pet_skill_factory.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/base/format.h"
#include "services/analytics/report_manager.h"

namespace lumora::ItemUpgrade {
namespace {

using Record = SaveGame::DataSaveDetailNew;

// CostRow's list of sheets and the pet skills counted from SLOW follow this same order, so a
// change here must be made there too.
enum Item { kSlowMotion, kInvincible, kCoinMagnet, kHeadStart };

// In the order of a cost cell. The icons' names mislead, but these are the right pictures.
constexpr struct {
  // A pointer to member, so that one index serves both to read a material's count and to deduct
  // from it.
  int Record::*stock;
  const char* name;
  const char* icon;
} kMaterials[] = {
    {&Record::_numSnow, "雪花", "icon_snow"},    {&Record::_numLeaf, "灵叶", "icon_yuan"},
    {&Record::_numSand, "砂砾", "icon_sand"},    {&Record::_numMineral, "精矿", "icon_jingshi"},
    {&Record::_numFeather, "羽毛", "icon_yezi"}, {&Record::_numFlame, "火焰", "icon_huo"},
};

const design::UpgradeCostRow& CostRow(int character, int itemIndex) {
  const auto& file = GameDesign::Instance()._FileLumora_CharacterItemLevel;
  const std::array sheets{&file._SheetSlomo_Upgrade_Cost, &file._SheetInvincible_Upgrade_Cost,
                          &file._SheetMagnet_Upgrade_Cost, &file._SheetHeadstart_Upgrade_Cost};
  // The item picks the sheet and the character picks the row; an item outside 0 to 3 throws.
  return (*sheets.at(itemIndex))[character];
}

}  // namespace

int ConsumeItemData::Held() const { return Player().*kMaterials[type].stock; }

const char* ConsumeItemData::IconName() const { return kMaterials[type].icon; }

float GetSkillValue(int itemIndex, int level) {
  const GameDesign& design = GameDesign::Instance();
  // Levels start at 1 and rows at 0, so level 3 reads row 2.
  const int row = level - 1;
  switch (itemIndex) {
    case kSlowMotion:
      return design._FileLumora_Shop._SheetTimeshift.Clamped(row).value;
    case kInvincible:
      return design._Fileinvincible._Sheetinvincible.Clamped(row).value;
    case kCoinMagnet:
      return design._FileLumora_Shop._SheetCoin_Magnet.Clamped(row).value;
    case kHeadStart:
      return design._FileLumora_Shop._SheetHead_Start.Clamped(row).value;
  }
  log::Error("Item index wrong, please check: {}", itemIndex);
  return 0;
}

std::string WithUnit(int itemIndex, float value) {
  // Head start is measured as a distance, the other items as a time.
  return FormatNumber(value) + (itemIndex == kHeadStart ? "m" : "s");
}

int BonusLevels(int itemIndex) {
  using Skill = PetSkillFactory::PET_SKILL_TYPE;
  const Record& record = Player();
  // The buff counts only until its end time: a running buff of 2 and a pet skill worth 1 give 3
  // levels, and 1 once the buff has ended.
  const int buff = record._equipmentLevelEndTime > NetTime::Now() ? record._equipmentLevelValue : 0;
  return buff + int(PetSkillFactory::Value(Skill(int(Skill::SLOW) + itemIndex)));
}

std::vector<ConsumeItemData> NextCost(int character, int itemIndex) {
  const int level = Player().listCharacterShop.at(character).itemLevel.at(itemIndex);
  const std::string* cell = CostRow(character, itemIndex).CostFrom(level);
  // No cell means that the sheet has no step from this level, so callers must rule out the highest
  // level first.
  if (!cell) throw Fault("Item level wrong, please check");

  std::vector<ConsumeItemData> cost;
  std::istringstream counts(*cell);
  std::string count;
  // The position in the text is the material: "0,5,0,3" asks for 5 of material 1 and 3 of material
  // 3. Zeros are skipped, and no more than kMaterialsPerStep entries are kept.
  for (int type = 0; type < std::ssize(kMaterials) && std::getline(counts, count, ','); ++type) {
    const int num = std::stoi(count);
    if (num > 0 && std::ssize(cost) < kMaterialsPerStep) cost.push_back({type, num});
  }
  return cost;
}

bool TryUpgrade(int character, int itemIndex) {
  SaveGame::CharacterShop& owner = Player().listCharacterShop.at(character);
  int& level = owner.itemLevel.at(itemIndex);
  // The level is tested before NextCost, which throws where there is no further step.
  if (!owner.IsOwned() || level >= owner.kMaxItemLevel) return false;
  const std::vector<ConsumeItemData> cost = NextCost(character, itemIndex);
  // Everything is checked before anything is deducted, so a shortage of one material costs none of
  // the others. Each material appears at most once in the list, so testing the entries one by one
  // is enough.
  if (!std::ranges::all_of(cost, &ConsumeItemData::IsCovered)) {
    log::Warn("Not enough elements to upgrade item");
    return false;
  }
  for (const auto& [type, num] : cost) {
    Player().*kMaterials[type].stock -= num;
    ReportManager::Instance().CostItem(kMaterials[type].name, "道具升级", num);
  }
  ++level;
  return true;
}

}  // namespace lumora::ItemUpgrade
