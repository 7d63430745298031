// The rules of a character's four item levels: what a level is worth, and what the next one costs.
// Items are 0 slow motion, 1 invincibility, 2 coin magnet and 3 head start.
#pragma once

#include <string>
#include <vector>

namespace lumora::ItemUpgrade {

inline constexpr int kItemCount = 4;
inline constexpr int kMaterialsPerStep = 2;

// One material of a step's cost.
struct ConsumeItemData {
  int Held() const;
  bool IsCovered() const { return Held() >= num; }
  const char* IconName() const;  // In the smelt atlas.

  int type = 0;  // Snow, leaf, sand, mineral, feather or flame.
  int num = 0;
};

// What the screens show for a level counted from 1. A run reads one row further.
float GetSkillValue(int itemIndex, int level);
// With the item's unit: "5.5s", "300m".
std::string WithUnit(int itemIndex, float value);
// The levels that the timed buff and the equipped pet add.
int BonusLevels(int itemIndex);

// The cost of the character's next level of the item; below the top level only.
std::vector<ConsumeItemData> NextCost(int character, int itemIndex);
// Pays for the next level and takes it. Nothing changes unless the character is owned, the item is
// below the top level and every material suffices.
bool TryUpgrade(int character, int itemIndex);

}  // namespace lumora::ItemUpgrade
