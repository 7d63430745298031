// The state of a new player.

#include "data/design/game_design.h"
#include "data/save/record_fill.h"
#include "services/quality/quality_manager.h"

namespace lumora {
namespace {

constexpr int kStartingBoosts = 3;  // Of each kind.
constexpr int kStartingAutoBoosts = 2;
constexpr int kStartingFreeGifts = 4;
constexpr int kHoursBeforeAds = 1;

}  // namespace

// Builds the record in a fixed order: blank, then filled, then chosen. The choices need the lists
// that FillRecord creates, and FillRecord itself leaves the starting character and pet merely
// owned.
void SaveGame::DataDefault() {
  DataSaveDetailNew& record = *dataSaveDetail;
  // Assigned in place, since the pointer is const; every field not set below falls back to its
  // default.
  record = DataSaveDetailNew();
  FillRecord(record);
  SetCharacterChoosing(kFirstCharacter, 0);
  record._listPet.at(kFirstPet)._state = Pets::enumPetState::chossing;
  record._current_max_level_mode_lvl = -1;

  // Through the setters, so that screens which are open during a reset follow it.
  record.SetCurrentCoin(0);
  record.SetStar(0);
  record.SetHighScore(0);
  record.SetNumActiveCoin(kStartingBoosts);
  record.SetNumTimeShift(kStartingBoosts);
  record.SetNumInvincible(kStartingBoosts);
  record._numHeadStart = record._numDoubleScore = kStartingBoosts;
  record._autoHeadStart = record._autoDoubleScore = kStartingAutoBoosts;

  const DateTime now = NetTime::Now();
  record.FreeGiftNextUpdate = now;
  record.FreeGiftCount = kStartingFreeGifts;
  // A record made at 10:00 gets 11:00 here.
  record._timeDelayShowAds = now.AddHours(kHoursBeforeAds);
  record._specialGiftUpdateTime = DateTime::UnixEpoch();
  record._numRunCollectChest =
      GameDesign::Instance()._FileLumora_ChestInGame._Sheetparam[0].play_time_to_spawn_chest;

  record.isSoundOn = record.isMusicOn = true;
  record.isShowAskNotify = false;
  record._isShadow = QualityManager::Instance().GetQualityLevel() > QualityManager::kLow;
}

void SaveGame::ResetData() {
  DataDefault();
  DataSave(false);
  // petIndexChoosing lives outside the record, so replacing the record does not reset it; it has
  // to be worked out again.
  ConfigForUtil();
}

void SaveGame::ConfigForUtil() {
  ConfigCharacterPlaying();
  ConfigPetChoosingIndex();
}

// Chooses again the first character marked as chosen, so that what is in play agrees with the
// list. When none is marked, nothing changes.
void SaveGame::ConfigCharacterPlaying() {
  auto& characters = dataSaveDetail->listCharacterShop;
  const auto chosen = std::ranges::find(characters, CharacterShop::enumCharacterShopState::chossing,
                                        &CharacterShop::state);
  // Its own skin: during a trial the skin in play is a borrowed one.
  if (chosen != characters.end()) SetCharacterChoosing(chosen->index, chosen->indexSkin);
}

// Derives the pet in play from the states in the record and leaves at most one marked as chosen.
// If pets 2 and 5 are both marked, the index becomes 2 and pet 5 goes back to merely owned.
void SaveGame::ConfigPetChoosingIndex() {
  std::vector<Pets>& pets = dataSaveDetail->_listPet;
  petIndexChoosing = -1;
  for (int i = 0; i < std::ssize(pets); ++i) {
    if (pets[i]._state != Pets::enumPetState::chossing) continue;
    if (petIndexChoosing < 0) {
      petIndexChoosing = i;
    } else {
      pets[i]._state = Pets::enumPetState::bough;
    }
  }
  const auto& rows = GameDesign::Instance()._FileLumora_Pets._SheetPets;
  // Runs only when no pet was marked: the first row of type 0 gives the index. Without such a row
  // it stays at -1, no pet.
  for (int i = 0; petIndexChoosing < 0 && i < rows.totalData; ++i) {
    if (rows[i].type == 0) petIndexChoosing = i;
  }
}

}  // namespace lumora
