/*
 * Carries out the debug actions by changing the loaded save and calling on the game's running
 * managers. Actions on the save reach it through Record, which throws a Fault if there is none
 * loaded, whereas the level numbers fall back to 1 or ignore the change. Some actions end with
 * SaveNow to write the save at once; the rest only alter the record here. Managers that exist only
 * in certain scenes are asked for through Need, with a name for the message.
 */
#include "services/debug/debug_options.h"

#include "core/data_center.h"
#include "core/event_center.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "platform/game_sdk.h"
#include "platform/platform.h"
#include "runner/main_character.h"
#include "screens/banners/effect_instant_game.h"
#include "screens/banners/effect_special_event.h"
#include "screens/tutorial/tutorial_manager.h"
#include "services/ads/ads_manager_controller.h"
#include "track/pickups/trophy_manager.h"
#include "track/segments/segment_manager.h"
#include "track/sky/sun_follow.h"
#include "track/theme/texture_manager.h"

namespace lumora {
namespace {

using RelicState = SaveGame::Relic::StateRelic;

constexpr int kPlaysForSpecialEvent = 10;
constexpr int kFirstChestPress = 3, kSecondChestPress = 6, kLastPress = 10;
constexpr int kIceMan = 37;
constexpr int kCoins = 10000, kStars = 1000, kMaterials = 100;

// The Fault's text is what a caller can show in place of a result, so actions need no check of
// their own.
SaveGame::DataSaveDetailNew& Record() {
  if (!SaveGame::_this || !SaveGame::_this->IsLoaded()) throw Fault("the save is not loaded");
  return Player();
}

void SaveNow() { SaveGame::_this->DataSave(/*force=*/true); }

SaveGame::CharacterShop& GiveCharacter(int index) {
  // Comes first because at() throws for an index outside the list, before the shard table is read
  // with the same index.
  SaveGame::CharacterShop& character = Record().listCharacterShop.at(index);
  character.state = SaveGame::CharacterShop::enumCharacterShopState::bough;
  character.currentShard =
      GameDesign::Instance()._FileLumora_Character._SheetCharacter_shard[index].shard;
  return character;
}

void SetAllRelics(RelicState state) {
  for (SaveGame::Relic& relic : Record()._listRelic) relic._state = state;
}

}  // namespace

void DebugOptions::UnLockSpecialEvent() { Record()._countPlay = kPlaysForSpecialEvent; }

void DebugOptions::ShowRewardedVideoAds() {
  // Takes any arguments, so one lambda can serve as all three callbacks: however the video ends,
  // it is marked as closed.
  const auto close = [](auto...) { PlatformAdsController::SetClose(true); };
  Need(AdsManagerController::Instance, "the ad service").LoadVideoAds(close, close, close);
}

void DebugOptions::UnlockAllCharacter() {
  for (int i = 0; i < std::ssize(Record().listCharacterShop); ++i) {
    // Opens only the first skin of each character; a character without skins makes at() throw and
    // ends the loop there.
    GiveCharacter(i).ListSkin.at(0).state = SaveGame::SkinCharacter::enumSkinState::unLock;
  }
}

void DebugOptions::UnlockAllPet() {
  for (SaveGame::Pets& pet : Record()._listPet) pet._state = SaveGame::Pets::enumPetState::bough;
}

void DebugOptions::FinishEvent() {
  EffectInstantGame& banners = Need(EffectInstantGame::Instance, "the banner layer");
  EffectSpecialEvent& strip = Need(banners._effSpecial, "the treasure hunt's banner");
  // The count is raised before the choice. Starting from 0, presses 1 and 2 unlock stars, 3 opens
  // the first chest, 6 the second, and 10 ends the event; the presses between, and those after 10,
  // unlock stars again. The count lives in the banner, not here.
  switch (++strip._debugProcess) {
    case kFirstChestPress:
      return strip.ActiveChest(1);
    case kSecondChestPress:
      return strip.ActiveChest(2);
    case kLastPress:
      return strip.SetEndEvent();
    default:
      return strip.UnlockAllStars();
  }
}

void DebugOptions::AddChestRun() {
  Need(TrophyManager::_this, "the trophy manager").OnTakeTrophy(ItemConfig::TypeItem::_Chest, 1);
  DataCenter::Instance().SetEndlessHasGetBox(true);
}

void DebugOptions::UnlockAllRelic() { SetAllRelics(RelicState::Relic_Active); }
void DebugOptions::LockAllRelic() { SetAllRelics(RelicState::Relic_Lock); }

void DebugOptions::UnlockRelic() {
  std::vector<SaveGame::Relic>& relics = Record()._listRelic;
  // The cast turns a negative number into a huge one, so this single test refuses both ends of the
  // range and the call then does nothing.
  if (size_t(RelicID) < relics.size()) relics[RelicID]._state = RelicState::Relic_Complete;
}

void DebugOptions::UnlockIceMan() {
  // Index 37 needs a list of at least 38; with a shorter one nothing happens, where GiveCharacter
  // would throw.
  if (Record().listCharacterShop.size() > kIceMan) GiveCharacter(kIceMan);
}

void DebugOptions::Skiptutorial() {
  for (const auto& step : Record().tutorialCompleteData) {
    TutorialManager::Instance().SetTutorialCompleteForceByType(step.type, true);
  }
  SaveNow();
}

void DebugOptions::OpenEndless() {
  // Called only for its check, so that without a loaded save neither the tutorial is marked nor
  // the event sent.
  Record();
  TutorialManager::Instance().SetTutorialCompleteForceByType(TUTORIAL_TYPE::FirstShowEndless, true);
  EventCenter::BroadCast(EventTypes::OpenEndless);
  SaveNow();
}

void DebugOptions::OpenAllLevel() {
  Record()._current_max_level_mode_lvl = SaveGame::GetMaxLevel();
  for (auto& realm : Record().cultivate.progressInfoList) realm.unlockedAll = realm.kLit;
  SaveNow();
}

void DebugOptions::AddCoin() {
  Record().SetCurrentCoin(Record().currentCoin() + kCoins);
  ++Record().ActionPlay;
}

void DebugOptions::AddStar() {
  Record().SetStar(Record()._star() + kStars);
  ++Record().ActionPlay;
}

void DebugOptions::AddItems() {
  auto& r = Record();
  // The list holds addresses, so the loop raises the record's own counts and not copies.
  for (int* count :
       {&r._numSand, &r._numSnow, &r._numFeather, &r._numLeaf, &r._numFlame, &r._numMineral}) {
    *count += kMaterials;
  }
}

void DebugOptions::AddRateCoin() {
  for (SaveGame::RateStarLevel& level : Record()._levelRateStarNum) {
    std::ranges::fill(level.starStates, SaveGame::RateStarLevel::StarState::Got);
  }
}

std::string DebugOptions::UUID() const { return platform().sdk->userId(); }

int DebugOptions::MaxLevelSelect() const {
  // The record counts levels from 0 and the option from 1: a stored 11 shows as 12, and the setter
  // takes the 1 off again.
  return SaveGame::_this ? Player()._current_max_level_mode_lvl + 1 : 1;
}

void DebugOptions::SetMaxLevelSelect(int level) {
  if (SaveGame::_this) Player()._current_max_level_mode_lvl = level - 1;
}

int DebugOptions::LevelSelect() const {
  return SaveGame::_this ? Player()._current_level_mode_lvl + 1 : 1;
}

void DebugOptions::SetLevelSelect(int level) {
  if (SaveGame::_this) Player()._current_level_mode_lvl = level - 1;
}

void DebugOptions::UnlockAllDiff() {
  Record()._typeCurrentUnlock = SaveGame::TypeDifficult::Insane;
}

void DebugOptions::LoadTheme() {
  // All four are asked for before the record is touched, so a missing one leaves it as it was. The
  // runner is not used further, only required.
  TextureManager& looks = Need(TextureManager::Instance, "the texture manager");
  SunFollow& sun = Need(SunFollow::_this, "the sun");
  SegmentManager& track = Need(SegmentManager::_this, "the track");
  Need(MainCharacter::_this, "the runner");

  // The sky and the roads take their world from the record, so it is lent for the moment.
  const WorldMap own = Record().CurrentTheme();
  Record().SetCurrentTheme(Theme);
  Guarded([&] {
    looks.LoadTexture(Theme);
    sun.Init(Theme, false);
    track.ReloadTheme();
  });
  // Has to follow the reloading, which reads the lent world; without it that world would remain in
  // the record as the player's own.
  Record().SetCurrentTheme(own);
}

}  // namespace lumora
