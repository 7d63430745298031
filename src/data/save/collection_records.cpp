/*
 * Changes and serialises the save's records of characters, trials, shards, pets and boosts. The
 * two video allowances keep a count beside the time of the last video, and the count holds only
 * while that time falls on today. Nothing therefore resets them at midnight: the queries pass over
 * a stale count, and the next video starts it afresh.
 */
#include "data/save/collection_records.h"

#include "data/design/game_design.h"
#include "engine/base/json_record.h"

namespace lumora {

void SaveGame::SkinCharacter::Members(JsonMembers& m) { LUMORA_JSON_MEMBERS(m, state); }

void SaveGame::CharacterShop::Unlock() {
  currentShard = GameDesign::Instance()._FileLumora_Character._SheetCharacter_shard[index].shard;
  // ListSkin must already hold the base look, because at(0) throws on an empty list.
  ListSkin.at(0).state = SkinCharacter::enumSkinState::unLock;
  state = enumCharacterShopState::bough;
  status = enumCharacterStatus::c_New;
  indexSkin = 0;
}

bool SaveGame::CharacterShop::CanAdGetShard() const {
  return !NetTime::IsToday(getShardTimes) || adGetShardCount <= 0;
}

void SaveGame::CharacterShop::AdGetShard() {
  adGetShardCount = NetTime::IsToday(getShardTimes) ? adGetShardCount + 1 : 1;
  getShardTimes = NetTime::NowCurrentTimeZone();
}

void SaveGame::CharacterShop::Members(JsonMembers& m) {
  LUMORA_JSON_MEMBERS(m, state, currentTrophy, currentShard, indexSkin, status, index, itemLevel,
                      effectId, traceId, adGetShardCount, getShardTimes, ListSkin);
}

void SaveGame::TryCharacterData::Members(JsonMembers& m) {
  LUMORA_JSON_MEMBERS(m, characterIndex, skinIndex, effectIndex, traceIndex, leftTime);
}

bool SaveGame::TryTimeAdData::CanTryCharacter() const {
  return !NetTime::IsToday(lastAdTime) || leftAdCount > 0;
}

void SaveGame::TryTimeAdData::WatchAd() {
  // The first video of a day leaves 3 - 1 = 2 and the third leaves 0, at which CanTryCharacter
  // refuses until the date changes.
  leftAdCount = (NetTime::IsToday(lastAdTime) ? leftAdCount : kAdsPerDay) - 1;
  lastAdTime = NetTime::NowCurrentTimeZone();
}

void SaveGame::TryTimeAdData::Members(JsonMembers& m) {
  LUMORA_JSON_MEMBERS(m, leftAdCount, lastAdTime);
}

void SaveGame::ShardSpawn::Members(JsonMembers& m) {
  LUMORA_JSON_MEMBERS(m, _charIndex, _percent, _rarity);
}

void SaveGame::Pets::SetSkill(int index) {
  const design::PetRow& row = GameDesign::Instance()._FileLumora_Pets._SheetPets[index];
  // Skill 0 counts and a negative one does not, so 4, -1, 0 marks slots 0 and 2.
  _slot[0] |= row.skill_1 >= 0;
  _slot[1] |= row.skill_2 >= 0;
  _slot[2] |= row.skill_3 >= 0;
}

void SaveGame::Pets::Members(JsonMembers& m) { LUMORA_JSON_MEMBERS(m, _state, _slot); }

void SaveGame::PowerUp::Members(JsonMembers& m) { LUMORA_JSON_MEMBERS(m, _type, _level); }

}  // namespace lumora
