/*
 * Keeps the progress of a relic's quest and works out who owns the relic and which quest earns it.
 * The owner comes from the design sheet, the quest from the table below. InitDefault locks the
 * relic, clears its progress and then relies on InitValue, which can also run alone to refresh a
 * relic without touching its state or progress.
 */
#include "data/save/relic_record.h"

#include "core/event_center.h"
#include "data/design/game_design.h"
#include "engine/base/json_record.h"

namespace lumora {
namespace {

using enum SaveGame::Relic::TypeQuest;

// Indexed by typeRelic, so the entries must keep the order of that enum: type 3, Lighting_Orb,
// reads Pass_Chasm. A new relic needs its entry at the same position in both.
constexpr SaveGame::Relic::TypeQuest kQuestOfRelic[] = {
    Pefect_Landing,           // Heaven_Wings
    Pefect_Jump,              // Travel_Boots
    Runing_Score,             // Golden_Compass
    Pass_Chasm,               // Lighting_Orb
    Pefect_Grind,             // Gravity_Bracelet
    Success_Landing_on_Moon,  // Moon_Walker
    Collect_Coin_Jump,        // Hand_of_Champion
    Collect_Coin_Jump,        // Wind_Gloves
    Runing_Score,             // God_Staff
    Pefect_Grind,             // Hand_of_Midas
    Pass_Chasm,               // King_Crown
    Success_Landing_on_Moon,  // Face_of_Hade
    Runing_Score,             // Pegasus_Horn
    Runing_Score,             // Lighting_of_Zeus
    Collect_Coin,             // Tradesman_Medal
    Pass_Chasm,               // Thief_Dagger
    Pefect_Landing,           // Yggdrasil_Berry
    Runing_Score,             // Invisible_Helmet
    Pefect_Jump,              // Blood_Ring
    Runing_Score,             // Silver_Hook
    Pefect_Jump,              // Lotus_Pendant
    Collect_Coin,             // Matryoshka_Doll
    Pefect_Grind,             // Sakura_Fan
    Success_Landing_on_Sun,   // Padulum_of_Time
    Success_Landing,          // Yawning_Jar
    Pefect_Grind,             // Santa_Candy
    Runing_Score,             // Eternal_snowflake
    Pefect_Jump,              // Totem_of_Fortune
    Success_Landing,          // Sheriff_Star
    Runing_Score,             // Mysterious_Flasks
    Success_Landing_on_Sun,   // Cleansing_rope
    Pefect_Landing,           // FengShui_coin
    Collect_Coin,             // Eye_of_horus
    Success_Landing,          // Calaravera
    Success_Landing,          // Zunari_kabuto
    Collect_Coin,             // Snow_White_apple
    Pass_Chasm,               // Wooden_heart
    Runing_Score,             // Crystal_Atomic
    Runing_Score,             // Blossom_Bud
};

}  // namespace

void SaveGame::Relic::SetCurrentValue(double value) {
  _currentValue = value;
  // Sent after the value is stored, so a listener that reads CurrentValue sees the new one.
  if (value != 0) EventCenter::BroadCast(EventTypes::RelicUnlockValueChange);
}

void SaveGame::Relic::InitDefault(int type) {
  _currentValue = 0;
  _type = static_cast<typeRelic>(type);
  _state = StateRelic::Relic_Lock;
  InitValue(type);
}

void SaveGame::Relic::InitValue(int type) {
  const auto& owners = GameDesign::Instance()._FileLumora_Relic._SheetReview;
  const auto owner = std::ranges::find(owners, type, &design::RelicOwnerRow::relic_id);
  // With several rows for one relic the first counts. Without a row the relic keeps the owner it
  // has, which is 0 on a fresh one.
  if (owner != owners.end()) _characterUse = owner->character_id;
  // A type outside the table keeps its present quest instead of reading past the end.
  if (type >= 0 && type < std::ssize(kQuestOfRelic)) _typeQuest = kQuestOfRelic[type];
}

void SaveGame::Relic::Members(JsonMembers& m) {
  LUMORA_JSON_MEMBERS(m, _typeQuest, _type, _state, _characterUse);
  // Named by hand because the key in the file differs from the name of the field.
  m("CurrentValue", _currentValue);
}

}  // namespace lumora
