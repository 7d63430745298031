/*
 * Turns random rolls into rewards for the smelt shop. The Get functions map a given roll to a
 * kind, a pet or a list of characters by the percentages in the design tables, and the Draw
 * functions make the rolls and wrap the outcome in a RewardParam. Ownership is read from the
 * player's record, but nothing is charged or granted here, so the result still has to be handed
 * over.
 */
#include "meta/smelt/smelt_draws.h"

#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/base/random.h"

namespace lumora::smelt {
namespace {

using enum TypeReward;

constexpr int kPropsInPack = 3;
constexpr int kDraws = 2;
constexpr int kConsolationStars = 50;

// By the rows of their chance sheets; the last takes whatever the others leave.
constexpr std::array kProps{_CoinMagnet, _Slow, _DoubleScore, _HeadStart, _Invincible};
constexpr std::array kPets{6, 0, 5, 7, 8, 1, 9};

const auto& Chances() { return GameDesign::Instance()._FileLumoran_Elixir; }

int Roll() { return Random::Range(1, 100); }

template <class Sheet, class Outcomes>
auto Pick(const Sheet& chances, const Outcomes& outcomes, int roll) {
  // Each row takes its share off the roll, and the row that brings it to zero or below wins. With
  // shares of 30 and 20, a roll of 45 leaves 15 and then -5, so the second outcome is picked.
  for (size_t row = 0; row + 1 < outcomes.size(); ++row) {
    roll -= chances[row].percent;
    if (roll <= 0) return outcomes[row];
  }
  return outcomes.back();
}

RewardParam DrawUnowned(TypeReward kind, const auto& draw, const auto& isOwned) {
  for (int attempt = 0; attempt < kDraws; ++attempt) {
    const int index = draw();
    if (!isOwned(index)) return {.type = kind, .value = 1, .charIndex = index};
  }
  return {.type = _Star, .value = kConsolationStars};
}

}  // namespace

TypeReward GetPropKind(int randomNum) { return Pick(Chances()._Sheetprop, kProps, randomNum); }

int GetPetsIndex(int randomNum) { return Pick(Chances()._Sheetpets, kPets, randomNum); }

std::span<const int> GetCharList(int randomNum) {
  const auto& rarities = Chances()._Sheetrondom;
  // The shares are added up into upper bounds: 50, 30 and 15 would give 50, 80 and 95, so 94 is
  // epic and 95 legendary.
  const int common = rarities[0].percent;
  const int rare = common + rarities[1].percent;
  const int epic = rare + rarities[2].percent;
  if (randomNum <= common) return _commonCharId;
  if (randomNum <= rare) return _rareCharId;
  if (randomNum < epic) return _epicCharId;  // The top of this band counts as legendary.
  return _lendaryCharId;
}

RewardParam DrawProps() { return {.type = GetPropKind(Roll()), .value = kPropsInPack}; }

RewardParam DrawCharacter(std::span<const int> list) {
  return DrawUnowned(
      _UnlockChar, [list] { return list[Random::Range(0, int(list.size()) - 1)]; },
      [](int character) { return Player().listCharacterShop.at(character).IsOwned(); });
}

RewardParam DrawCharacterOfAnyRarity() { return DrawCharacter(GetCharList(Roll())); }

RewardParam DrawPet() {
  return DrawUnowned(
      _UnlockPet, [] { return GetPetsIndex(Roll()); },
      [](int pet) {
        // Any state other than notBough counts as owned.
        return Player()._listPet.at(pet)._state != SaveGame::Pets::enumPetState::notBough;
      });
}

}  // namespace lumora::smelt
