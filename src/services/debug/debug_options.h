// The cheats and the live tuning that the debug console offers. Whatever needs something that is
// not in the scene throws a Fault that says what is missing, and changes nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/singleton.h"
#include "data/config/world_map.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"

namespace lumora {

// One row of the options panel.
struct DebugOption {
  using Action = std::function<void()>;
  struct Whole {
    std::function<int()> get;
    std::function<void(int)> set;
    int least = INT32_MIN, most = INT32_MAX;
  };
  using Number = std::function<float&()>;
  using World = std::function<WorldMap&()>;
  using Fact = std::function<std::string()>;

  std::string_view label;
  std::variant<Action, Whole, Number, World, Fact> control;
};

struct DebugCategory {
  std::string_view name;
  std::vector<DebugOption> options;  // In the order shown.
};

class DebugOptions : public Singleton<DebugOptions> {
 public:
  // Everything below, and the tuning values, as the console lists them: debug_options_panel.cpp.
  std::vector<DebugCategory> Categories();

  void UnLockSpecialEvent();
  void ShowRewardedVideoAds();
  void UnlockAllCharacter();
  void UnlockAllPet();
  void ResetSpecialEvent() {}
  void FinishEvent();
  void AddChestRun();

  void UnlockAllRelic();
  void LockAllRelic();
  void UnlockRelic();
  void UnlockIceMan();

  // These three save at once.
  void Skiptutorial();
  void OpenEndless();
  void OpenAllLevel();
  void GetUserData() {}

  void AddCoin();
  void AddStar();
  void AddItems();
  void AddRateCoin();
  std::string UUID() const;

  // Levels count from 1 here. Without a save they read 1 and ignore what is written.
  int MaxLevelSelect() const;
  void SetMaxLevelSelect(int level);
  int LevelSelect() const;
  void SetLevelSelect(int level);
  void UnlockAllDiff();
  void SetTargetFPSEditor() {}

  // Dresses the running scene in `Theme`; the player's own world stays what it is.
  void LoadTheme();

  int RelicID = -1;
  WorldMap Theme = WorldMap::Light;

 private:
  template <class T>
  static T& Need(const Ref<T>& part, std::string_view name) {
    if (!part) throw Fault(fmt::format("{} is not in the scene", name));
    return *part;
  }
};

}  // namespace lumora
