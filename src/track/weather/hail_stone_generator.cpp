/*
 * Offers two separate ways to bring down stones. OnEnable wakes stones that the runner's current
 * road already holds, picked by GetRandomArrayIndex. NewHailStone is a routine that creates stones
 * at an offset from the runner, one per interval, while isGenerate is set and _maxNum is not
 * reached. OnEnable also resets the count that limits the routine.
 */
#include "track/weather/hail_stone_generator.h"

#include "data/config/config_const.h"
#include "data/save/player_record.h"
#include "engine/base/random.h"
#include "engine/scene/template.h"
#include "runner/main_character.h"
#include "track/roads/road_model.h"

namespace lumora {
namespace {

// Counted from 1; a level without a boss borrows the stones of any.
int BossNumber() {
  const auto& levels = ConfigConst::BossLevel;
  // The stored level is one below the listed ones: if 10 stands third in the list, a stored 9
  // gives 3.
  const auto found = std::ranges::find(levels, Player()._current_level_mode_lvl + 1);
  return 1 +
         (found != levels.end() ? found - levels.begin() : Random::Range(0, int(levels.size())));
}

}  // namespace

void HailStoneGenerator::OnEnable() {
  _currentNum = 0;
  const Ref<RoadModel> road = MainCharacter::_this->CurrentRoad;
  if (!road) return;
  const std::vector<Ref<Object>>& stones = road->_ArrayBossAttackItem;
  for (const int index : GetRandomArrayIndex(road->BossAttackNum, int(stones.size()))) {
    stones[index]->SetActive(true);
  }
}

std::vector<int> HailStoneGenerator::GetRandomArrayIndex(int num, int allNum) {
  std::vector<int> drawn;
  // Repeats are drawn again. The smaller number is the limit, or asking for 5 of 3 would never
  // end.
  while (std::ssize(drawn) < std::min(num, allNum)) {
    const int index = Random::Range(0, allNum);
    if (std::ranges::count(drawn, index) == 0) drawn.push_back(index);
  }
  return drawn;
}

Routine HailStoneGenerator::NewHailStone() {
  using namespace ConfigConst::HailStone;
  while (isGenerate && _currentNum < _maxNum) {
    const Vec3 offset{Random::Range(_widthLeft, _widthRight), Random::Range(_heightMin, _heightMax),
                      Random::Range(_distanceMin, _distanceMax)};
    // The boss number is worked out for each stone, so on a level without a boss the kinds may be
    // mixed.
    Instantiate(RequireTemplate(fmt::format("Prefabs/HailStone/HailStone{}", BossNumber())),
                MainCharacter::_this->object()->position() + offset,
                Euler(Vec3(_rotationX, _rotationY, _rotationZ)));
    ++_currentNum;
    co_await Seconds(_generationInterval);
  }
}

}  // namespace lumora
