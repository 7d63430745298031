// Joins the design tables with the player's record: spending, realm costs, building rows and
// resource names.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/resources/asset.h"

namespace lumora {

class DiffSegParams;
class Object;
class Sprite;
namespace design {
struct BuildingRow;
}

namespace ConfigUtil {

// What a step of rebuilding a realm costs.
struct CultivateCondition {
  std::string type;  // "coin", "star" or "ratestar" (lucky coins).
  int count = -1;
  Asset<Sprite> sprite;
};

// For the realm on show. Row 0 is the cleaning, row k + 1 build step k, and row 9 the light-up.
CultivateCondition GetCurrentThemeCutivateConditionType(int index);
Asset<Sprite> GetConditionTypeSprite(std::string_view type);

// Pays from the record and reports the spend with the balance left; false, and nothing taken, when
// the balance is short of the price.
bool SpendCoins(int price, std::string_view reason);
bool SpendStars(int price, std::string_view reason);

// Pays a realm cost and calls back, or else takes nothing and opens a dialog that says why.
void TryUseWealth(std::string_view type, int count, const std::function<void()>& OnSuccess);
bool TryUseCoin(int number);
bool TryUseStar(int number);
// Lucky coins are only counted, never taken.
bool TryUseRateStar(int number);

// The finished temples and portals of all realms.
int GetMaxCompleteBuildingNum();
// The rows of a building's present and next level; null when there is none.
const design::BuildingRow* GetDesignBuildingInfo(int buildIndex);
const design::BuildingRow* GetDesignBuildingInfoNext(int buildIndex);
std::string GetBuildingNameByBuildIndex(int buildIndex);
// The icon of what the building produces.
Asset<Sprite> GetBuildingSprite(int buildIndex);

// The model and the portrait of a character in a skin.
std::string GetNameModel(int index, int skin);
std::string GetNameAvatar(int index, int skin);
// The path from the top of the scene; empty for no object.
std::string GetFullName(const Object* target);
// "03:04", or "02:03:04" with hours. Days are not shown.
std::string GetTimeFormat(TimeSpan span);

// The asset of a level counted from 0, and the level's place in it; null and -1 when it is missing.
Asset<DiffSegParams> GetLevelFromPack(int indexLevelToGen, int& packIndex);

}  // namespace ConfigUtil
}  // namespace lumora
