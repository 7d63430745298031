// The track builder. It lays a run's course out of road pieces, each at the end of the one before,
// and owns every piece that it lays. A level is laid whole; an endless course and the treasure hunt
// grow at the front and are recycled behind as the runner lands on new pieces.
#pragma once

#include <functional>
#include <map>

#include "data/config/world_map.h"
#include "engine/scene/behaviour.h"
#include "track/roads/road_model.h"

namespace lumora {

class AutoObstacleConfig;
class DiffSegParams;
class SegCoinParams;
struct SegConfig;

class SegmentManager : public Behaviour {
 public:
  // One road instance, part of the course or parked.
  struct VarriableOfList {
    Ref<RoadModel> _roadModel;
    std::string Type = "null";  // its template's name
    int _num = 0;
    bool _isActive = true;
  };

  static inline Ref<SegmentManager> _this;

  void Describe(Fields& f) override;
  void Init();
  void SetRoadCachedForAndroid();
  void SetRoadCachedForIOS();

  // Each of the three clears the course before it, and enters the course's world.
  void SpawnEndless(bool isSpecialEvent);
  // False, leaving the course empty, when the level does not exist.
  bool SpawnLevel(int levelIndex);
  bool SpawnTutorial();
  // The runner has landed on a piece further ahead.
  void SpawnNewRoad();
  // Rebuilds the course at the origin, from the runner's current road on. That road is destroyed,
  // but can still be read until the end of the frame.
  void SetRevive();
  void Clear();

  void ReloadTheme();
  void ReloadGateEffect(WorldMap theme);
  void ConfigSoundForDecord();
  void SetObstacleCheckCollier(bool isCheck);

  // The first two fault when there is no such segment; the third logs that and gives null.
  SegConfig& GetCurrentSegmentConfig();
  SegConfig& GetSegment(int index);
  SegConfig* GetLevelSegConfig(int levelIndex);
  Asset<DiffSegParams> SegTutorial();
  Asset<DiffSegParams> SegSpecialEvent();

  const std::vector<VarriableOfList>& pool() const { return _listPool; }

  bool _isSpecialEvent = false;  // the run is the treasure hunt
  int _maxRoadEvent = 0;         // the head count at which the hunt's end road lies
  int _currentLevelSpawn = 0;
  Ref<RoadModel> _lastRoadSpawn;
  Ref<RoadModel> _roadRevive_X2;
  float TotalMapDistance = 0;
  Vec3 finishMapMarker{0};
  uint32_t _groundOnly = 0;
  uint32_t _obstacleOnly = 0;

 private:
  using Width = RoadModel::WidthRoad;
  enum class Timing { Now, Deferred };
  // A counted piece has a spawn index of its own; the others share theirs with the next piece.
  enum class Counting { Shared, Counted, LevelCounted };

  void Awake() override;

  // Placing and removing: segment_manager.cpp.
  // Gives the piece, or nothing when its placement is put off to the next frames.
  Ref<RoadModel> CheckAndSpawnRoad(Timing timing, Ref<RoadModel> roadToSpawn, Vec3 position,
                                   Vec3 eul, Counting counting,
                                   std::function<void(bool)> _complete = {});
  Ref<RoadModel> PlaceFirst(Ref<RoadModel> road, Counting counting);
  Ref<RoadModel> PlaceNext(Ref<RoadModel> road, Counting counting);
  Routine PlaceLater(Ref<RoadModel> road, Vec3 position, Vec3 eul,
                     std::function<void(bool)> _complete);
  Ref<RoadModel> MakeRoad(Ref<RoadModel> road);
  void InitRoad(RoadModel& piece, Vec3 position, Vec3 eul);
  void ReturnContents(const RoadModel& piece);
  void Park(VarriableOfList& entry);
  void DestroyParked();
  void ClearAllSegments();

  // Endless courses and the hunt: segment_manager_endless.cpp.
  void AddFirstSegment(bool isEventMode);
  void AddSegment(DiffSegParams& source, int from);
  int GetMaxRoadDesign() const;
  void InitNewSegment();
  Ref<RoadModel> GetNextRoadInit();
  Ref<RoadModel> GetRoadPass(int numpas);
  void SpawnHeadStart();
  void SpawnConnector(Width head);
  void SpawnNextRoad(Timing timing);
  void CheckAndSpawnRoadChangeTheme();
  void SetReviveEndless();

  // Levels and revives: segment_manager_level.cpp.
  void SpawnNextRoadInLevelMode(Ref<RoadModel> _roadToSpawn, bool isLastRoadInLevel);
  void SpawnRoadFinishInLevelMode();
  void InitPositionFinishMapMarker();
  void SetReviveLevelBaseMode();
  Ref<RoadModel> PlaceReviveRoad(const RoadModel& next, Counting counting);
  static void ConfigRoadRevive(RoadModel& _roadRevive, const RoadModel& _nextRoadSpawn);
  void RevivePositionFinishMapMarker();

  Ref<RoadModel> roadBegin;
  Ref<RoadModel> _roadRevive, _roadRevive_X1_5;
  Ref<RoadModel> _roadEndSpecial;
  Ref<RoadModel> _roadHeadStartMar, _roadHeadStartJungle, _roadHeadStartIce;
  Ref<RoadModel> _roadFirstX10, _roadFirstX15, _roadFirstX20;
  Ref<RoadModel> _roadFinishLevelMode, _roadFinishLevelMode_X1_5, _roadFinishLevelMode_X2;
  Ref<RoadModel> _roadChangeTheme, _roadChangeTheme_X1_5, _roadChangeTheme_X2;

  std::string _segTutorialPath, _segSpecialEventPath, _segFirstPath, _segCoinPath, _segRunPath;
  Asset<DiffSegParams> _segTutorial, _segSpecialEvent, _segFirst, _segRun;
  Asset<SegCoinParams> _segCoin;
  bool endLessPathLoaded = false;
  Asset<AutoObstacleConfig> _autoObstacleConfig;
  std::vector<Asset<DiffSegParams>> _listLevelPackByTheme;

  std::vector<SegConfig*> _listSegment;  // these lie in the assets above
  int _currentIndexSegment = 0;          // in a level: the index of the next road
  int _currentIndexRoadTake = 0;
  int _currentIndexSpawn_1 = 0;
  int _currentIndexSpawn_Head = 0;
  Width _lastWidthRoadTail = Width::X_10;
  bool _hadSpawnEndSpecial = false;
  std::map<WorldMap, Ref<RoadModel>> _dictSpawedChangeTheme;

  std::vector<VarriableOfList> _listPool;
  int CachedRoadSpawn = 5;  // how many pieces are laid ahead
  int oldCached = 0;
  int _limitDestroy = 1;  // how many are kept behind
  int _totalSpawned = 0;
  bool CompleteLoadRoad = true;
  bool _isCheckCollider = true;
  Vec3 home_{0};
};

}  // namespace lumora
