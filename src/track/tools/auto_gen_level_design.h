// The settings of the two generators that string roads into endless maps and into levels. Courses
// are written by hand (content/courses), so the generators themselves do nothing.
#pragma once

#include "data/config/world_map.h"
#include "engine/scene/behaviour.h"
#include "track/tools/difficult_design_param.h"
#include "track/tools/location.h"

namespace lumora {

class DiffSegParams;

struct PoolToSpawn {
  void Describe(Fields& f) { f("_folderLevel", _folderLevel)("_numTaken", _numTaken); }

  std::string _folderLevel;
  int _numTaken = 0;
};

struct LevelCreatorConfig {
  void Describe(Fields& f) { f("_SegmentSpeed", _SegmentSpeed)("_NumTaken", _NumTaken); }

  int _SegmentSpeed = 0;
  int _NumTaken = 0;
};

struct ParamAuto {
  float _minZ = 0;
  float _maxZ = 5;
  float GenratePercent = 100;
};

struct PlatformSwitcher {};

struct AutoGenLevelParams {
  using Segments = std::vector<LevelDesignSegment>;

  void Describe(Fields& f);
  // Those of the first entry for that speed; null without one.
  const Segments* GetSegmentsBySpeed(int speed) const;
  const Segments* GetFreeRunSegment() const { return nullptr; }

  std::vector<Asset<DifficultDesignParam>> _diffSegBySpeed;
};

class AutoGenLevelDesign : public Behaviour {
 public:
  void Describe(Fields& f) override;

  void ResetAll();
  void AutoGenMap() {}
  void CreateMapFromPool(const PoolToSpawn&, Location& /*lastSpawnPoint*/) {}
  void SaveAsNewLevel() {}
  void ReplaceLevel(int /*numLevel*/) {}

  std::vector<PoolToSpawn> _listPool;
  std::vector<std::string> _listRoadNameIgnore;
  std::vector<Ref<Object>> _listSpawnedRoad;
  WorldMap _CurrentChoosingTheme{};
  int _SaveAsLevel = 0;
};

class AutoGenLevelDesign_LeveBase : public Behaviour {
 public:
  void Describe(Fields& f) override;

  void ResetAll() {}
  void AutoGenLevelBase() {}
  void ReplaceLevel() {}
  void SaveAsNewLevel() {}
  void CreateMapFromPoolLevelBase(const LevelCreatorConfig&, Location&, ROAD_WIDTH&,
                                  bool /*isFirstSpawn*/) {}
  void CreateFreeRunSegment(Location& /*lastSpawnPoint*/, ROAD_WIDTH& /*lastWidth*/) {}
  void OnAddSegment(const AutoGenLevelParams::Segments&, Location&, ROAD_WIDTH&,
                    bool /*isFirstSpawn*/) {}

  std::vector<Ref<Object>> _listSpawnedRoad;
  Asset<DiffSegParams> _diffSegWorld;
  Asset<AutoGenLevelParams> _designLevelSegment;
  std::vector<LevelCreatorConfig> _listLevelConfig{{._SegmentSpeed = 20}};
  WorldMap _CurrentChoosingTheme{};
  int _SaveAsLevel = 0;
};

}  // namespace lumora
