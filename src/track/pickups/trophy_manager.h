// Decides which pickup spots are filled, credits what is taken, and times the road chests.
#pragma once

#include <array>

#include "engine/scene/behaviour.h"
#include "track/pickups/item_config.h"

namespace lumora {

class Trophy;

class TrophyManager : public Behaviour {
 public:
  // By chance at each spot, or by the timer.
  enum class ShowChestLogic { LOGIC_OLD, LOGIC_NEW };

  static inline Ref<TrophyManager> _this;

  // Remote settings. The _PU forms are reserved.
  static constexpr const char* INIT_TIME_CHEST = "min_init_time_chest";
  static constexpr const char* INIT_TIME_CHEST_MAX = "max_init_time_chest";
  static constexpr const char* RESPAWN_TIME_CHEST = "min_respawn_time_chest";
  static constexpr const char* RESPAWN_TIME_CHEST_MAX = "max_respawn_time_chest";
  static constexpr const char* MIN_ROAD_CHEST = "min_road_chest_per_day";
  static constexpr const char* MAX_ROAD_CHEST = "max_road_chest_per_day";
  static constexpr const char* INIT_TIME_CHEST_PU = "min_init_time_chest_PU";
  static constexpr const char* RESPAWN_TIME_CHEST_PU = "min_respawn_time_chest_PU";
  static constexpr const char* INIT_TIME_CHEST_PU_MAX = "max_init_time_chest_PU";
  static constexpr const char* RESPAWN_TIME_CHEST_PU_MAX = "max_respawn_time_chest_PU";
  static constexpr const char* MAX_ROAD_CHEST_PU = "max_road_chest_per_day_pu";
  static constexpr const char* MIN_ROAD_CHEST_PU = "min_road_chest_per_day_pu";

  void Describe(Fields& f) override;
  void Init();

  // True when a pickup was placed.
  bool AddTrophy(Ref<ItemConfig> item, Vec3 position, int segmentIndex);
  void OnTakeTrophy(ItemConfig::TypeItem type, int rateStarID = 1);
  // Removes the pickups of one road, and of all unless a game is starting.
  void Destroy(int segmentIndex);
  void ReSpawn(bool starGame);
  bool HasChestRoadDie(const std::string& roadName) const;

  // The chest timer: trophy_manager_chest.cpp.
  void InitChestController();
  void RandMaxChestPerDay(int& maxChest);
  void UpdateChestTimer(float deltatime);
  void PauseChestTimer() { isPauseChestTimer = true; }
  void SetValueRun();
  void RestChestTimer();

  ShowChestLogic showChestType = ShowChestLogic::LOGIC_OLD;
  std::vector<Ref<Trophy>> ListTrophy;
  bool isPauseChestTimer = false;

 private:
  static constexpr float OffsetChestDelay = 20;  // for so long a placed chest holds others back

  void Awake() override { _this = this; }
  // The template to place, or nothing when the spot stays empty.
  Ref<Trophy> Choose(const ItemConfig& item);
  bool AcceptStar(int roll);
  bool AcceptChest(const ItemConfig& item, int roll);
  void TakeChest();

  std::array<Ref<Trophy>, 6> Mapitems;  // sand, snow, feather, leaf, flame, mineral
  Ref<Trophy> _bossWeaponItem, _rateStar, _starItem, _coinMagnetItem, _chestItem, _shardItem;
  int _percentStar = 50;
  int _percentCoin = 50;
  int _percentChest = 50;
  int _percentShard = 50;

  float initTimeChest = 0;
  float respawnTimeChest = 0;
  float chestTimer = 0;
  float resetTimer = 0;
  bool shouldSpawnChest = false;
  bool isEatChest = false;
  bool isSpawnedChest = false;
};

}  // namespace lumora
