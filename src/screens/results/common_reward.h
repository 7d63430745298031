// The reward for holding all three lucky coins of a level: how it looks and how it is paid.
#pragma once

#include <optional>

#include "data/design/economy_rows.h"
#include "engine/resources/asset.h"

namespace lumora {

class Sprite;

class CommonReward {
 public:
  explicit CommonReward(const design::CommonRewardRow& row) : row_(row) {}

  // The skin, when the reward is the character of row `value`.
  std::optional<int> CharacterSkin() const;
  bool IsPet() const;
  // For the kinds that have no model.
  Asset<Sprite> Icon() const;
  // Adds it to the save and reports it. An unknown kind gives nothing.
  void Grant() const;

 private:
  const design::CommonRewardRow& row_;
};

}  // namespace lumora
