/*
 * Fills the reward preview for the level recorded as current. ConfigLevelReward hides the parts
 * first and reads the level anew; then the common and the great half each look up their row and
 * switch on only what applies. Both halves work from `_currentLevel`, so calling one alone uses
 * the level that was read last. OnStart publishes the component through `Instance`.
 */
#include "meta/rewards/level_reward_manager.h"

#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/base/format.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "meta/rewards/level_rewards.h"

namespace lumora {
namespace {

constexpr int kEnergyPerLevel = 10;

const auto& Rewards() { return GameDesign::Instance()._FileLumoran_levelreward; }

}  // namespace

LUMORA_COMPONENT(LevelRewardManager);

void LevelRewardManager::Describe(Fields& f) {
  f("_commonRewardObject", _commonRewardObject)("_greatRewardObject", _greatRewardObject);
  f("_commonRewardImage", _commonRewardImage)("_commonRewardText", _commonRewardText);
  f("_commonRewardModel", _commonRewardModel)("_btGetReward", _btGetReward);
  f("_greatRewardSlider", _greatRewardSlider)("_greatRewardSliderText", _greatRewardSliderText);
  f("Coin", Coin)("Star", Star)("CoinMagnet", CoinMagnet)("Invincible", Invincible)("Slow", Slow);
  f("Sand", Sand)("Snow", Snow)("Feather", Feather)("Leaf", Leaf)("Flame", Flame);
  f("Mineral", Mineral);
}

void LevelRewardManager::OnStart() {
  Instance = this;
  _currentLevel = Player()._current_level_mode_lvl;
}

// True when the current level equals the recorded maximum, too; only a lower one gives false.
bool LevelRewardManager::IsPassNewLevel() {
  return Player()._current_level_mode_lvl >= Player()._current_max_level_mode_lvl;
}

const design::CommonRewardRow* LevelRewardManager::FindCommonReward(int level) {
  return lumora::FindCommonReward(level);
}

const design::GreatRewardRow* LevelRewardManager::FindGreatReward(int level) {
  // Open below and closed above: a band from 10 to 15 takes levels 11 to 15. A level that is found
  // is therefore at least one step into its band.
  for (const design::GreatRewardRow& row : Rewards()._Sheetgreat) {
    if (row.beginlevel < level && level <= row.wegth) return &row;
  }
  return nullptr;
}

void LevelRewardManager::ConfigLevelReward() {
  DisableReward();
  _commonRewardImage->object()->SetActive(false);
  _commonRewardModel->SetActive(false);
  _currentLevel = Player()._current_level_mode_lvl;
  ConfigCommonReward();
  ConfigGreatReward();
}

void LevelRewardManager::ConfigCommonReward() {
  const design::CommonRewardRow* row = FindCommonReward(_currentLevel);
  if (!row) return;
  // Looked up only once a row has been found, as `at` throws for a level without an entry.
  const SaveGame::RateStarLevel& luckyCoins = Player()._levelRateStarNum.at(_currentLevel);
  if (luckyCoins.GetTotalNum() < luckyCoins.starNum) return;

  _commonValue = row->value;
  _commonRewardObject->SetActive(true);
  // A kind that RewardOf does not know falls through to the picture and the amount.
  if (const auto reward = RewardOf(*row); reward && reward->IsModel()) {
    return _commonRewardModel->SetActive(true);
  }
  _commonRewardImage->object()->SetActive(true);
  _commonRewardText->text = Format("x {0}", _commonValue);
}

void LevelRewardManager::ConfigGreatReward() {
  const design::GreatRewardRow* row = FindGreatReward(_currentLevel);
  _currentEnergy = row ? _currentLevel - row->beginlevel : 0;
  _totalEnergy = row ? row->wegth - row->beginlevel : 0;
  if (!row) return;

  _greatValue = row->value;
  _preEnergy = _currentEnergy - 1;
  // In a band from 10 to 15, level 12 gives 2 of 5 and a bar at 0.4. Level 15 gives 5 of 5 and
  // hides the bar instead. FindGreatReward only returns a band that begins below the level, so the
  // division has no zero under it.
  _greatRewardObject->SetActive(_currentEnergy < _totalEnergy);
  if (_currentEnergy == _totalEnergy) return;
  _greatRewardSlider->SetValue(float(_currentEnergy) / _totalEnergy);
  _greatRewardSliderText->text =
      Format("{0} / {1}", kEnergyPerLevel * _currentEnergy, _totalEnergy);
}

void LevelRewardManager::DisableReward() {
  _commonRewardObject->SetActive(false);
  _greatRewardObject->SetActive(false);
}

}  // namespace lumora
