/*
 * Finds the saved week's row in the design sheet and turns it into a prize, where -1 in a column
 * means none of that kind.
 */
#include "meta/hunt/weekly_prize.h"

#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "services/localization/localized_resources_manager.h"

namespace lumora {

std::optional<WeeklyPrize> WeeklyPrize::Current() {
  const auto& weeks = GameDesign::Instance()._FileLumora_WeeklyTreasureHunt._SheetEvent_Line;
  const int week = Player()._specialEvent.Week;
  if (!weeks.Has(week)) return std::nullopt;
  const design::HuntWeekRow& row = weeks[week];
  // The character is tried first: a row with character 3 and pet 5 gives character 3.
  if (row.character_id != -1) return WeeklyPrize{.isPet = false, .index = row.character_id};
  if (row.pet_id != -1) return WeeklyPrize{.isPet = true, .index = row.pet_id};
  return std::nullopt;
}

std::string WeeklyPrize::Name() const {
  const auto& texts = LocalizedResourcesManager::Instance();
  return isPet ? texts.GetPetName(index) : texts.GetCharacterName(index);
}

}  // namespace lumora
