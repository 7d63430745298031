// The controller of the scene "Game": it loads the managers, drives them every frame, and is the
// one way to start, revive and tear down a run.
#pragma once

#include "data/config/world_map.h"
#include "engine/scene/behaviour.h"

namespace lumora {

enum class SPECIAL_EVENT { NONE, XMAS_EVENT, SPRING_EVENT };

// The settings of a seasonal reskin.
struct ReskinSpecialEventParams {
  void Describe(Fields& f) { f("specialEventType", specialEventType); }

  SPECIAL_EVENT specialEventType = SPECIAL_EVENT::NONE;
};

class GameManagerConrol : public Behaviour {
 public:
  static constexpr int kLevelStaminaCost = 3;
  static inline Ref<GameManagerConrol> Instance;
  static inline bool LoadComplete = false;

  void Describe(Fields& f) override;

  // `level` counts from 0. Opens the in-run window; false, with nothing changed or charged, when
  // stamina is short or the level cannot be built.
  bool StartGameLevelMode(int level);
  // After these three the caller opens the in-run window.
  void StartGameEndless();
  void StartGameTH();
  void Revive();
  void ActualDie();
  // Pays for the head start and the double score, where the player has switched them on.
  static void SpendChosenBoosts();
  // Whether starting a level takes stamina now.
  static bool LevelsCostStamina();
  // Whether the start of the level under way took stamina, which finishing it gives back.
  static bool LevelStartCharged() { return levelStartCharged; }

  void ChangeTheme(WorldMap _theme, bool force);
  void ChangeThemeWhenHitTag();
  void ChangeThemeInUI(WorldMap theme);

  // Counts from 1; -1 outside level mode.
  int GetCurrentLevelID() const;
  SPECIAL_EVENT GetCurrentSpecialEvent() const;
  bool IsEnableReskinEvent() const { return _specialEventConfig != nullptr; }

  WorldMap _currentTheme = WorldMap::Mars;
  WorldMap _lastTheme = WorldMap::Mars;

 private:
  void Awake() override { Instance = this; }
  void OnStart() override { StartRoutine(StartLoading()); }
  void Update() override;

  Routine StartLoading();
  void LoadPools();
  void LoadTrackAndScreens();
  void StartOpenAnim();
  bool SpawnLevel(int level);
  void SetItemShowLevel(int level);
  void StartGame();

  static inline bool levelStartCharged = false;

  Ref<Object> audioTest;
  Asset<ReskinSpecialEventParams> _specialEventConfig;
};

}  // namespace lumora
