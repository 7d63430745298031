/*
 * Turns the type number of a reward row into an icon, a payment and an analytics report. The type
 * numbers fall into ranges, and subtracting the first number of a range gives an index into its
 * table, so Icon and Grant reach the same entry for a boost or a material. Grant changes the save
 * before it reports, which is why the coin and star reports carry the new balance.
 */
#include "screens/results/common_reward.h"

#include "core/resources/res_manager.h"
#include "data/config/config_const.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "services/analytics/report_manager.h"

namespace lumora {
namespace {

using Record = SaveGame::DataSaveDetailNew;
using Atlas = ResManager::AtlasType;

// Some of these start a range: 2 to 4 index kBoosts, 5 to 7 kSkinNames and 9 to 14 kMaterials,
// while 8 alone is the pet. A table that grows needs the later numbers moved.
enum Kind { kCoins, kStars, kFirstBoost, kCharacter = 5, kPet = 8, kFirstMaterial };

constexpr char kMethod[] = "关卡奖励";
constexpr std::array kSkinNames{"原始皮肤", "第一个皮肤", "第二个皮肤"};

struct Boost {
  const char *name, *sprite;
  int (Record::*count)() const;
  void (Record::*setCount)(int);
};
constexpr std::array<Boost, 3> kBoosts{{
    {"磁铁", ConfigConst::_CoinMagnetPath, &Record::NumActiveCoin, &Record::SetNumActiveCoin},
    {"无敌道具", ConfigConst::_InvinciblePath, &Record::NumInvincible, &Record::SetNumInvincible},
    {"慢动作", ConfigConst::_SlowPath, &Record::NumTimeShift, &Record::SetNumTimeShift},
}};

struct WorldMaterial {
  const char *name, *sprite;
  int Record::*count;
};
constexpr std::array<WorldMaterial, 6> kMaterials{{
    {"砂砾", ConfigConst::_SandPath, &Record::_numSand},
    {"雪花", ConfigConst::_SnowPath, &Record::_numSnow},
    {"羽毛", ConfigConst::_FeatherPath, &Record::_numFeather},
    {"灵叶", ConfigConst::_LeafPath, &Record::_numLeaf},
    {"火焰", ConfigConst::_FlamePath, &Record::_numFlame},
    {"精矿", ConfigConst::_MineralPath, &Record::_numMineral},
}};

// Null when the index is outside the table.
template <class T, size_t N>
const T* Entry(const std::array<T, N>& table, int index) {
  // A type below the range gives a negative index, so both ends are checked.
  return index >= 0 && index < int(N) ? &table[index] : nullptr;
}

}  // namespace

std::optional<int> CommonReward::CharacterSkin() const {
  // Type 6 gives skin 1. Type 8 gives 3, which is past the table, so a pet has no skin.
  const int skin = row_.type - kCharacter;
  return Entry(kSkinNames, skin) ? std::optional(skin) : std::nullopt;
}

bool CommonReward::IsPet() const { return row_.type == kPet; }

Asset<Sprite> CommonReward::Icon() const {
  if (row_.type == kStars) return ResManager::LoadSprite(Atlas::PROMOTION, ConfigConst::_StarPath);
  if (const Boost* boost = Entry(kBoosts, row_.type - kFirstBoost)) {
    return ResManager::LoadSprite(Atlas::PROMOTION, boost->sprite);
  }
  if (const WorldMaterial* material = Entry(kMaterials, row_.type - kFirstMaterial)) {
    return ResManager::LoadSprite(Atlas::SMELT, material->sprite);
  }
  // Coins end up here, and so does a type that matched nothing above, characters and pets
  // included.
  return ResManager::LoadSprite(Atlas::SHOP, "icon_coin2");
}

void CommonReward::Grant() const {
  Record& player = Player();
  ReportManager& report = ReportManager::Instance();
  const GameDesign& design = GameDesign::Instance();
  const int value = row_.value;
  if (row_.type == kCoins) {
    player.SetCurrentCoin(player.currentCoin() + value);
    report.GetCoins("金币", kMethod, value, int(player.currentCoin()));
  } else if (row_.type == kStars) {
    player.SetStar(player._star() + value);
    report.GetCoins("星星", kMethod, value, int(player._star()));
  } else if (const Boost* boost = Entry(kBoosts, row_.type - kFirstBoost)) {
    (player.*boost->setCount)((player.*boost->count)() + value);
    report.GetItem(boost->name, kMethod, value);
  } else if (const std::optional<int> skin = CharacterSkin()) {
    // For a character, value is a row of the character sheet and not an amount; the skin comes
    // from the type.
    SaveGame::_this->SetUnlockCharacter(value, *skin);
    report.GetRole(design._FileLumora_Character._SheetCharacter[value].name + kSkinNames[*skin],
                   kMethod);
  } else if (IsPet()) {
    SaveGame::_this->SetPetChoosing(value);
    report.GetPet(design._FileLumora_Pets._SheetPets[value].name, kMethod);
  } else if (const WorldMaterial* material = Entry(kMaterials, row_.type - kFirstMaterial)) {
    player.*material->count += value;
    report.GetItem(material->name, kMethod, value);
  }
}

}  // namespace lumora
