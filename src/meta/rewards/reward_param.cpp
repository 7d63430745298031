/*
 * Turns a RewardParam into a picture, a line of text and a change to the player's record. Most
 * icons and captions come from one table keyed by kind, while effects and tracks take theirs from
 * rows of the design sheets. RewardIcon and RewardCaption only read. GrantReward writes, and it
 * does not check whether a reward was granted before, so a second call adds an amount again.
 */
#include "meta/rewards/reward_param.h"

#include <map>

#include "core/resources/res_manager.h"
#include "data/config/config_const.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/base/format.h"
#include "meta/stamina/stamina.h"
#include "runner/main_character.h"
#include "services/localization/localized_resources_manager.h"

namespace lumora {
namespace {

using enum TypeReward;
using enum ResManager::AtlasType;
using namespace ConfigConst;

// The item buff's strength is read from the building sheet, this many rows past its value.
constexpr int kEquipmentBuffRowOffset = 15;

struct Look {
  ResManager::AtlasType atlas;
  const char* sprite;
  const char* caption;  // {0}: the value.
};

// A kind listed here needs no case of its own in RewardIcon or, apart from the key, in
// RewardCaption. The kinds left out are effects and tracks, which have sheet rows, and those
// without an icon.
const std::map<TypeReward, Look> kLooks{
    {_Coin, {PROMOTION, _CoinPath, "{0}"}},
    {_Star, {PROMOTION, _StarPath, "{0}"}},
    {_Slow, {PROMOTION, _SlowPath, "慢动作 x{0}"}},
    {_CoinMagnet, {PROMOTION, _CoinMagnetPath, "金币磁铁 x{0}"}},
    {_HeadStart, {PROMOTION, _HeadStartPath, "急速冲刺 x{0}"}},
    {_DoubleScore, {PROMOTION, _DoubleScorePath, "双倍得分 x{0}"}},
    {_Invincible, {PROMOTION, _InvinciblePath, "无敌道具 x{0}"}},
    {_Key, {SMELT, _KeyPath, "第{0}把钥匙"}},
    {_Sand, {SMELT, _SandPath, "沙粒 x{0}"}},
    {_Snow, {SMELT, _SnowPath, "雪花 x{0}"}},
    {_Feather, {SMELT, _FeatherPath, "羽毛 x{0}"}},
    {_Leaf, {SMELT, _LeafPath, "灵叶 x{0}"}},
    {_Flame, {SMELT, _FlamePath, "火焰 x{0}"}},
    {_Mineral, {SMELT, _MineralPath, "银河晶矿 x{0}"}},
    {_ScoreBuff, {COMMON, _ScoreBuffPath, "得分倍率+1 x{0}分钟"}},
    {_EquipmentBuff, {COMMON, _EquipmentBuffPath, "10分钟内道具等级提升{0}级"}},
    {_LabourBuff, {COMMON, _LabourBuffPath, "无线体力 x{0}分钟"}},
    {_RandomEquipmentBuff,
     {COMMON, _RandomEquipmentBuffPath, "接下来{0}分钟，开局获得1个随机道具"}},
    {_CoinBuff, {COMMON, _CoinBuffPath, "金币倍率+1 x{0}分钟"}},
};

const GameDesign::Fileeffect& Cosmetics() { return GameDesign::Instance()._Fileeffect; }

// A buff replaces a running one of its kind; it does not lengthen it.
DateTime InMinutes(int minutes) { return NetTime::Now().AddMinutes(minutes); }

}  // namespace

Asset<Sprite> RewardIcon(const RewardParam& reward) {
  // For an effect or a track the value is a row number, not an amount. GrantReward uses the same
  // number as a place in the unlock list, so the sheet and that list must keep the same order.
  if (reward.type == _Effect) {
    return ResManager::LoadSprite(CHARACTER_EFFECT, Cosmetics()._Sheeteffect[reward.value].pic);
  }
  if (reward.type == _Track) {
    return ResManager::LoadSprite(CHARACTER_EFFECT, Cosmetics()._Sheettrack[reward.value].pic);
  }
  const auto look = kLooks.find(reward.type);
  // Characters, pets, relics and character shards have no row, so they end here with a null icon.
  if (look == kLooks.end()) return nullptr;
  return ResManager::LoadSprite(look->second.atlas, look->second.sprite);
}

std::string RewardCaption(const RewardParam& reward) {
  const LocalizedResourcesManager& texts = LocalizedResourcesManager::Instance();
  switch (reward.type) {
    case _UnlockChar:
      return texts.GetCharacterName(reward.charIndex);
    case _UnlockPet:
      return texts.GetPetName(reward.charIndex);
    case _UnlockRelic:
      return "";
    case _ShardChar:
      return Format("{0}记忆碎片 x{1}", texts.GetCharacterName(reward.charIndex), reward.value);
    case _Effect:
      return Cosmetics()._Sheeteffect[reward.value].nametxt;
    case _Track:
      return Cosmetics()._Sheettrack[reward.value].nametxt;
    // The caption is an ordinal, so it takes the count in the record and not the reward's value:
    // with a _keyCount of 3 it names the third key.
    case _Key:
      return Format(kLooks.at(_Key).caption, Player()._keyCount);
    // A kind with neither a case above nor a row in kLooks makes at() throw here, so a new kind
    // needs one of the two.
    default:
      return Format(kLooks.at(reward.type).caption, reward.value);
  }
}

void GrantReward(const RewardParam& reward) {
  constexpr auto kUnlocked = SaveGame::StateCharacterEffectUnlock::Unlock;
  auto& player = Player();
  const int value = reward.value;
  // There is no default, so a compiler that checks enum switches can point out a kind without a
  // case.
  switch (reward.type) {
    case _Coin:
      player.SetCurrentCoin(player.currentCoin() + value);
      break;
    case _Star:
      player.SetStar(player._star() + value);
      break;
    case _Slow:
      player.SetNumTimeShift(player.NumTimeShift() + value);
      break;
    case _CoinMagnet:
      player.SetNumActiveCoin(player.NumActiveCoin() + value);
      break;
    case _Invincible:
      player.SetNumInvincible(player.NumInvincible() + value);
      break;
    case _HeadStart:
      player._numHeadStart += value;
      break;
    case _DoubleScore:
      player._numDoubleScore += value;
      break;
    case _Key:
      player._numKey += value;
      break;

    case _UnlockChar:
      SaveGame::_this->SetUnlockCharacter(reward.charIndex, reward.skinIndex);
      break;
    case _ShardChar:
      SaveGame::_this->AddShardCharacter(reward.charIndex, value);
      break;
    case _UnlockRelic:
      break;  // Only shown: a relic is earned by its quest.
    case _UnlockPet:
      // InitPet takes no index, so the choice goes into the save first.
      SaveGame::_this->SetPetChoosing(reward.charIndex);
      MainCharacter::_this->InitPet();
      break;
    case _Effect:
      player.characterEffectUnlockList.at(value) = kUnlocked;
      break;
    case _Track:
      player.characterTraceUnlockList.at(value) = kUnlocked;
      break;

    case _Sand:
      player._numSand += value;
      break;
    case _Feather:
      player._numFeather += value;
      break;
    case _Leaf:
      player._numLeaf += value;
      break;
    case _Flame:
      player._numFlame += value;
      break;
    case _Mineral:
      player._numMineral += value;
      break;
    case _Snow:
      player._numSnow += value;
      break;
    case _ScoreBuff:
      player._scoreBoostEndTime = InMinutes(value);
      break;
    case _CoinBuff:
      player._coinBoostEndTime = InMinutes(value);
      break;
    case _RandomEquipmentBuff:
      player._randomEquipment = InMinutes(value);
      break;
    case _LabourBuff:
      player._fullLabourEndTime = InMinutes(value);
      // Besides setting the end time, this buff fills stamina to the cap at once.
      player.SetLabourNum(stamina::Cap());
      break;
    case _EquipmentBuff: {
      const auto& buildings = GameDesign::Instance()._FileCultivate._SheetBuildingInfo;
      // The value is a step into the sheet: a value of 2 reads row 17, and that row's count is
      // what gets stored. The caption has the 10 minutes written into its text, so a change to
      // kEquipmentBuffMinutes needs a new caption as well.
      player._equipmentLevelValue = buildings[value + kEquipmentBuffRowOffset].count;
      player._equipmentLevelEndTime = InMinutes(kEquipmentBuffMinutes);
      break;
    }
  }
}

}  // namespace lumora
