// The operations on the record that the runner, the run flow and the screens share.

#include "collection/pets/pet_skill_factory.h"
#include "data/config/config_const.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/base/random.h"
#include "meta/rewards/open_box.h"
#include "services/analytics/report_manager.h"

namespace lumora {
namespace {

using CharacterState = SaveGame::CharacterShop::enumCharacterShopState;
using SkinState = SaveGame::SkinCharacter::enumSkinState;
using PetState = SaveGame::Pets::enumPetState;
using RelicType = SaveGame::Relic::typeRelic;
using Record = SaveGame::DataSaveDetailNew;

constexpr int kIceMapType = 1;

// The items that can be lent for a run; `isGetTempProp` counts them from 1.
constexpr struct {
  const char* name;
  int (Record::*count)() const;
  void (Record::*setCount)(int);
} kTempProps[] = {
    {"慢动作", &Record::NumTimeShift, &Record::SetNumTimeShift},
    {"磁铁", &Record::NumActiveCoin, &Record::SetNumActiveCoin},
    {"无敌道具", &Record::NumInvincible, &Record::SetNumInvincible},
};
// Kinds run from 1 to this count, which leaves 0 to mean that nothing is lent; kind 2 is row 1 of
// the table. The mending of a loaded record has its own upper bound, kHighestTempProp, so a fourth
// row here needs that raised as well, or a saved kind 4 would be reset to 0.
constexpr int kTempPropKinds = std::size(kTempProps);

bool IsActive(const SaveGame::Relic& relic) {
  return relic._state == SaveGame::Relic::StateRelic::Relic_Active;
}

// The whole part of a relic's strength while it is active.
int RelicBonus(RelicType relic) {
  const int type = static_cast<int>(relic);
  const auto& rows = GameDesign::Instance()._FileLumora_Relic._SheetRelics;
  // Without a save instance, a design row or an active relic the bonus is 0. The instance must be
  // tested before it is used, and the row before it is read below.
  if (!SaveGame::_this || !rows.Has(type) || !SaveGame::_this->RelicIsActive(type)) return 0;
  return static_cast<int>(rows[type].multiply_score);
}

// Searches from an index to the end without wrapping round; a negative start counts as 0. With
// matches at 0 and 3, a start of 1 gives 3 and a start of 4 gives 0. So 0 can mean either the
// first item or no match, and a caller that cares must test item 0 itself.
template <class T>
int FindFrom(const std::vector<T>& list, int from, auto matches) {
  for (int i = std::max(from, 0); i < std::ssize(list); ++i) {
    if (std::invoke(matches, list[i])) return i;
  }
  return 0;
}

}  // namespace

// A trial overrides the stored choice without touching it, so the player's own character is back
// as soon as the trial is no longer active.
int SaveGame::GetCharacterPlaying() const {
  const TryCharacterData& trial = dataSaveDetail->tryData;
  return trial.IsActive() ? trial.characterIndex : dataSaveDetail->currentCharacterChossing;
}

int SaveGame::GetSkinCharacterPlaying() const {
  const TryCharacterData& trial = dataSaveDetail->tryData;
  return trial.IsActive() ? trial.skinIndex : GetSkinCharacterPlaying(GetCharacterPlaying());
}

// Reads the skin kept with that character and ignores a running trial, unlike the overload without
// an index. An index outside the list throws.
int SaveGame::GetSkinCharacterPlaying(int index) const {
  return dataSaveDetail->listCharacterShop.at(index).indexSkin;
}

int SaveGame::GetEffectCharacterPlaying() const {
  if (dataSaveDetail->tryData.IsActive()) return dataSaveDetail->tryData.effectIndex;
  return dataSaveDetail->listCharacterShop.at(GetCharacterPlaying()).effectId;
}

int SaveGame::GetTraceCharacterPlaying() const {
  if (dataSaveDetail->tryData.IsActive()) return dataSaveDetail->tryData.traceIndex;
  return dataSaveDetail->listCharacterShop.at(GetCharacterPlaying()).traceId;
}

void SaveGame::SetCharacterChoosing(int index, int skin) {
  // Looked up first, so that a wrong index changes nothing.
  CharacterShop& chosen = dataSaveDetail->listCharacterShop.at(index);
  SkinCharacter& chosenSkin = chosen.ListSkin.at(skin);

  // Takes the old marks off the whole roster, not just off the previous character, so that exactly
  // one skin of all characters is marked as chosen afterwards. Locked skins stay locked.
  for (CharacterShop& character : dataSaveDetail->listCharacterShop) {
    if (character.state == CharacterState::chossing) character.state = CharacterState::bough;
    for (SkinCharacter& each : character.ListSkin) {
      if (each.state != SkinState::isLock) each.state = SkinState::unLock;
    }
  }
  dataSaveDetail->currentCharacterChossing = index;
  // The skin is held twice, in the record and with the character, and both must agree: the playing
  // skin is read from the character's copy.
  dataSaveDetail->currentCharacterSkin = chosen.indexSkin = skin;
  // A worker can run too, but must keep its post, or it could be sent to a second one.
  if (chosen.state != CharacterState::employed) chosen.state = CharacterState::chossing;
  chosenSkin.state = SkinState::chossing;
}

void SaveGame::SetUnlockCharacter(int index, int skin) {
  auto& characters = dataSaveDetail->listCharacterShop;
  // Bound before the choice moves: SetCharacterChoosing overwrites currentCharacterChossing, and a
  // lookup after it would copy the new character's effect and trace onto itself.
  const CharacterShop& before = characters.at(dataSaveDetail->currentCharacterChossing);
  CharacterShop& character = characters.at(index);
  if (!character.IsOwned()) character.Unlock();
  SetCharacterChoosing(index, skin);  // A skin that is chosen is thereby unlocked.
  character.effectId = before.effectId;
  character.traceId = before.traceId;
}

// Shards for a character that is already owned are dropped. Reaching some total triggers nothing
// here; the count just grows.
void SaveGame::AddShardCharacter(int index, int numShard) {
  CharacterShop& character = dataSaveDetail->listCharacterShop.at(index);
  if (!character.IsOwned()) character.currentShard += numShard;
}

void SaveGame::UnlockAllCharacters() {
  for (CharacterShop& character : dataSaveDetail->listCharacterShop) {
    // Owned characters are skipped so that a chosen or employed one keeps its state; the current
    // choice does not move.
    if (!character.IsOwned()) character.state = CharacterState::bough;
    for (SkinCharacter& skin : character.ListSkin) {
      if (skin.state == SkinState::isLock) skin.state = SkinState::unLock;
    }
  }
}

int SaveGame::CountOwnedCharacters() const {
  return std::ranges::count_if(dataSaveDetail->listCharacterShop, &CharacterShop::IsOwned);
}

int SaveGame::FindOwnedCharacter(int from) const {
  return FindFrom(dataSaveDetail->listCharacterShop, from, &CharacterShop::IsOwned);
}

void SaveGame::SetPetChoosing(int index) {
  std::vector<Pets>& pets = dataSaveDetail->_listPet;
  LUMORA_ASSERT(index >= -1 && index < std::ssize(pets));
  // The skill is destroyed by the old index, so this must come before the index is overwritten.
  // Choosing the same pet again destroys its skill and creates it anew. An index of -1 leaves no
  // pet chosen.
  PetSkillFactory::DestroyPetSkill(dataSaveDetail->indexPetChossing);
  dataSaveDetail->indexPetChossing = index;
  PetSkillFactory::CreatePetSkill(index);
  for (Pets& pet : pets) {
    if (pet._state == PetState::chossing) pet._state = PetState::bough;
  }
  if (index >= 0) pets[index]._state = PetState::chossing;
}

int SaveGame::GetIndexPetChoosing() const { return dataSaveDetail->indexPetChossing; }

void SaveGame::UnlockAllPets() {
  for (Pets& pet : dataSaveDetail->_listPet) {
    if (pet._state == PetState::notBough) pet._state = PetState::bough;
  }
}

// The result is a fraction from 0 to 1, not a percentage: 30 of a target of 120 gives 0.25, and
// 150 gives 1. A target of 0 gives 0 instead of a division by zero.
float SaveGame::GetPercentRelicQuest(int type) const {
  const int target = GameDesign::Instance()._FileLumora_Relic._SheetRelics[type].value;
  if (target == 0) return 0;
  return Clamp01(static_cast<float>(dataSaveDetail->_listRelic.at(type).CurrentValue()) / target);
}

// An index outside the list counts as inactive here, whereas GetPercentRelicQuest throws for it.
bool SaveGame::RelicIsActive(int type) const {
  const std::vector<Relic>& relics = dataSaveDetail->_listRelic;
  return type >= 0 && type < std::ssize(relics) && IsActive(relics[type]);
}

int SaveGame::CountActiveRelics() const {
  return std::ranges::count_if(dataSaveDetail->_listRelic, IsActive);
}

// A result of 0 is either relic 0 or none at all; RelicIsActive(0) tells the two apart.
int SaveGame::FindActiveRelic(int from) const {
  return FindFrom(dataSaveDetail->_listRelic, from, IsActive);
}

// Each bonus loses its fraction before the sum, so strengths of 1.5 and 1.5 add up to 2, not 3.
int SaveGame::AddLabourNumLimit() {
  return RelicBonus(RelicType::Mysterious_Flasks) + RelicBonus(RelicType::Pegasus_Horn);
}

int SaveGame::MniusTotalTime() { return RelicBonus(RelicType::Tradesman_Medal); }

WorldMap SaveGame::GetCurrentWorldPlay() {
  // Any stored map type other than 1 counts as Mars.
  return Player()._typeMapPlay == kIceMapType ? WorldMap::Ice : WorldMap::Mars;
}

SaveGame::CultivateBuildProgressInfo& SaveGame::GetCultivateItem(WorldMap map) {
  return dataSaveDetail->cultivate.progressInfoList.at(ConfigConst::GetThemeIndex(map));
}

// Draws a kind by its number in kTempProps and hands it to OpenBox. The record is not marked here;
// OnTempPropGranted does that.
void SaveGame::GetTempProp() { OpenBox::GetTempProp(Random::Range(1, kTempPropKinds + 1)); }

void SaveGame::OnTempPropGranted(int kind) { Player().isGetTempProp = kind; }

void SaveGame::DisableTempProp() {
  Record& record = Player();
  // Cleared in the same step as it is read, so a second call finds 0 and cannot take another item
  // away.
  const int kind = std::exchange(record.isGetTempProp, 0);
  log::Info(" DisableTempProp is {}", kind);
  if (kind < 1 || kind > kTempPropKinds) return;

  const auto& item = kTempProps[kind - 1];
  const int count = (record.*item.count)();
  // Once the count is down to 0 there is nothing to take back, and going on would store -1 and
  // report an item that was not taken.
  if (count <= 0) return;
  (record.*item.setCount)(count - 1);
  ReportManager::Instance().CostItem(item.name, "临时道具收回", 1);
}

}  // namespace lumora
