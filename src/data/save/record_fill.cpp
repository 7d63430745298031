/*
 * Brings a player's record to the lengths and entries that the design tables and a few constants
 * ask for, keeping what it already holds where it can. FillRecord runs the steps, each of which
 * mends one list or a small group of them. Characters, relics and pets are fitted exactly to their
 * tables, so surplus entries are dropped, while the other lists only grow. The design tables must
 * be loaded first, since they give both the lengths and the starting values.
 */
#include "data/save/record_fill.h"

#include "data/config/config_const.h"
#include "data/design/game_design.h"

namespace lumora {
namespace {

using Record = SaveGame::DataSaveDetailNew;
using Character = SaveGame::CharacterShop;
using CharacterState = Character::enumCharacterShopState;
using SkinState = SaveGame::SkinCharacter::enumSkinState;

constexpr int kDailyStates = 28;
constexpr int kScoreSlots = 15;
// A free character that old saves hold without any skin, although it wears its base look.
constexpr int kCharacterSavedWithoutSkins = 22;

// The steps whose completion is saved, in the order of the file.
using enum TUTORIAL_TYPE;
constexpr TUTORIAL_TYPE kSavedTutorialSteps[] = {MoveRight,
                                                 MoveLeft,
                                                 Jump,
                                                 GetBigCoin,
                                                 FlyMove,
                                                 TutorialLevelComplete,
                                                 UseInvincible,
                                                 UseTimeShift,
                                                 BuildGuide,
                                                 BuildFirstTemple,
                                                 FirstPray,
                                                 FirstChooseEmploy,
                                                 FirstEmploy,
                                                 FirstQuickFinish,
                                                 FirstCollectReward,
                                                 FirstGetReward,
                                                 FirstUpgrade,
                                                 FirstShowEndless,
                                                 FirstEnterJungle,
                                                 ThemeChangeInfo,
                                                 FirstBuildGate,
                                                 GiveCoin,
                                                 Clean,
                                                 GetOut,
                                                 TempleInfo,
                                                 LevelBase,
                                                 BossInsBegin,
                                                 BossInsEnd,
                                                 BackLevelWindow,
                                                 BackMenu};

// Lengthens a list and never shortens it.
template <class T>
void Pad(std::vector<T>& list, int size, const T& filler = {}) {
  // A bare resize would also cut a list that is longer than asked, and lose what was saved in it.
  if (std::ssize(list) < size) list.resize(size, filler);
}

// Mends the skins of one character and settles the state of its base look. The index must be set
// beforehand, because it picks the design row.
void LoadNewCharacterSkin(Record& record, Character& character) {
  const design::CharacterRow& row =
      GameDesign::Instance()._FileLumora_Character._SheetCharacter[character.index];
  const bool ownedAtHome =
      character.state == CharacterState::bough || character.state == CharacterState::chossing;
  // Once the base look is added here the list is no longer empty, so lostSkins below is false and
  // the character keeps its indexSkin.
  if (character.ListSkin.empty() && character.index == kCharacterSavedWithoutSkins &&
      row.coin_price == 0 && ownedAtHome) {
    character.ListSkin.push_back({SkinState::chossing});
  }
  // Whoever owns a character owns its base look and shows in it, as at the start.
  const bool lostSkins = character.ListSkin.empty() && character.IsOwned();
  // Comes after lostSkins is taken, because the list is never empty afterwards. DesignSkinCount
  // gives at least 1, so the access to ListSkin[0] below is valid.
  Pad(character.ListSkin, DesignSkinCount(character.index));
  if (lostSkins) character.indexSkin = 0;

  SkinState& baseSkin = character.ListSkin[0].state;
  // Owned but not chosen, with its base look still locked: the look is unlocked and the character
  // is marked as new.
  if (character.state == CharacterState::bough && baseSkin == SkinState::isLock) {
    baseSkin = SkinState::unLock;
    character.status = Character::enumCharacterStatus::c_New;
  } else if (row.coin_price == 0 && row.type == 0 && !character.IsOwned()) {
    // A price of 0 is not enough for this; the row's type must be 0 as well.
    character.Unlock();
  } else if (lostSkins) {
    // The chosen one wears it.
    const bool chosen = character.index == record.currentCharacterChossing;
    // indexSkin went back to 0 above, so for the chosen character the record's own skin number has
    // to follow, or the two would disagree.
    baseSkin = chosen ? SkinState::chossing : SkinState::unLock;
    if (chosen) record.currentCharacterSkin = 0;
  }
}

// Only characters 34 and 23 start out owned, with the base look unlocked. Neither is marked as
// chosen, which is left to the caller.
Character NewCharacter(int index) {
  Character character{.itemLevel = InitialItemLevels(index)};
  if (index == kFirstCharacter || index == kSecondCharacter) {
    character.state = CharacterState::bough;
    character.ListSkin.push_back({SkinState::unLock});
  }
  return character;
}

// Missing characters go through NewCharacter, so that each gets its first boost levels from the
// design, and only then is the surplus cut. With 40 rows, a list of 30 gains 30 to 39, while a
// list of 45 gains nothing and loses 40 to 44.
void SyncCharacter(Record& record) {
  std::vector<Character>& characters = record.listCharacterShop;
  const int count = GameDesign::Instance()._FileLumora_Character._SheetCharacter.totalData;
  for (int i = std::ssize(characters); i < count; ++i) characters.push_back(NewCharacter(i));
  characters.resize(count);
  for (int i = 0; i < count; ++i) {
    // Rewritten before the skins are mended, since that step finds its design row by this number.
    characters[i].index = i;
    LoadNewCharacterSkin(record, characters[i]);
  }
}

void SyncRelic(std::vector<SaveGame::Relic>& relics) {
  relics.resize(GameDesign::Instance()._FileLumora_Relic._SheetRelics.totalData);
  for (int i = 0; i < std::ssize(relics); ++i) {
    relics[i]._type = static_cast<SaveGame::Relic::typeRelic>(i);
    // InitValue rather than InitDefault: owner and quest are refreshed from the tables, while the
    // state and progress of a loaded relic survive.
    relics[i].InitValue(i);
  }
}

void SyncPet(Record& record) {
  const auto& file = GameDesign::Instance()._FileLumora_Pets;
  // Taken before the resize, so that the first pet is given only to a record that had no pets at
  // all. An empty pet table would make the at() below throw.
  const bool hadNone = record._listPet.empty();
  record._listPet.resize(file._SheetPets.totalData);
  if (hadNone) record._listPet.at(kFirstPet)._state = SaveGame::Pets::enumPetState::bough;
  Pad(record.PetSkillValue, file._SheetPets_skill_list.totalData);
}

void InitCultivate(SaveGame::Cultivate& cultivate) {
  Pad(cultivate.progressInfoList, kWorldCount);
  // Runs after the realms are padded, so that added realms also get their 8 steps, all unset.
  for (auto& realm : cultivate.progressInfoList) Pad(realm.unlockProgress, realm.kSteps);
  Pad(cultivate.workingInfoList, ConfigConst::TempleNum);
}

void InitTutorialCompleteData(std::vector<SaveGame::TutorialCompleteInfo>& steps) {
  for (const TUTORIAL_TYPE type : kSavedTutorialSteps) {
    // Matched by type and not by position, so a loaded list may be in another order. A missing
    // step is appended as not complete.
    if (!std::ranges::count(steps, type, &SaveGame::TutorialCompleteInfo::type)) {
      steps.push_back({type});
    }
  }
}

}  // namespace

void FillRecord(Record& record) {
  SyncCharacter(record);
  SyncRelic(record._listRelic);
  SyncPet(record);
  InitCultivate(record.cultivate);
  InitTutorialCompleteData(record.tutorialCompleteData);

  const auto& looks = GameDesign::Instance()._Fileeffect;
  Pad(record.characterEffectUnlockList, looks._Sheeteffect.totalData);
  Pad(record.characterTraceUnlockList, looks._Sheettrack.totalData);

  Pad(record._listPowerUp, SaveGame::PowerUp::kCount);
  for (int i = 0; i < SaveGame::PowerUp::kCount; ++i) {
    // The type follows from the position, so it is set again on loaded entries as well as on added
    // ones.
    record._listPowerUp[i]._type = static_cast<SaveGame::PowerUp::enumPowerUp>(i);
  }

  Pad(record._levelRateStarNum, SaveGame::GetMaxLevel());
  for (SaveGame::RateStarLevel& level : record._levelRateStarNum) {
    // A list that is short but not empty stays as it is, because GetStarState answers for the
    // stars beyond its end.
    if (level.starStates.empty()) level.Init();
  }

  Pad(record._questNew, SaveGame::QuestNew::kPerDay);
  // Unlike the padded lists, this one and the score slots below are filled only when empty; a list
  // with some entries keeps its length.
  if (record._dailyState.empty()) {
    record._dailyState.assign(kDailyStates, SaveGame::DailyRewardState::_NeedToBeDone);
  }
  if (record.listQuestScoreIn15MinDetail.empty()) {
    record.listQuestScoreIn15MinDetail.resize(kScoreSlots);
  }
}

// NewCharacter stores this array unchanged as itemLevel, so the order slomo, invincible, magnet,
// headstart fixes what each index there means.
std::array<int, 4> InitialItemLevels(int character) {
  const design::ItemInitialLevelRow& row =
      GameDesign::Instance()._FileLumora_CharacterItemLevel._SheetItem_Initial_Level[character];
  return {row.slomoInitialLevel, row.invincibleInitialLevel, row.magnetInitialLevel,
          row.headstartInitialLevel};
}

// The first skin column that holds 0 ends the count. With skin_1 and skin_2 set and skin_3 at 0
// the result is 3: the base look and two more. The columns must therefore be filled without gaps,
// or the later looks are not counted.
int DesignSkinCount(int character) {
  const design::CharacterRow& row =
      GameDesign::Instance()._FileLumora_Character._SheetCharacter[character];
  return row.skin_1 == 0 ? 1 : row.skin_2 == 0 ? 2 : row.skin_3 == 0 ? 3 : 4;
}

}  // namespace lumora
