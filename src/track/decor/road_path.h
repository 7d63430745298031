// One straight stretch of a road piece, and the scattering of decor along it.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace lumora {

class AutoObstacle;
class RoadModel;
enum class TYPE_AUTO_OBS;

class RoadPath {
 public:
  using Decor = std::vector<Ref<AutoObstacle>>;

  // How far along the stretch each side has been filled.
  struct Progress {
    float right, left;
    bool success = true;  // False once something has not fitted.
  };

  RoadPath(Ref<Object> _start, Vec3 _localStart, Vec3 _localEnd, Ref<Object> parent, bool isCurve);

  // Each answers what it placed, which for a curve is nothing.
  Decor GenDecorSide(const Decor& poolObs, RoadModel& _roadModel);
  Decor GenDecorOnGround(const Decor& poolObs, RoadModel& _roadModel);
  Decor GenDecorFar(const Decor& poolObs, int numSpawnInRoad, RoadModel& _roadModel,
                    Vec3 _minExtent, Vec3 _maxExtent);

  // One try each. The answer is the copy, not yet shown, or nothing.
  Ref<AutoObstacle> AddAutoObstacleSide_LeftRight(AutoObstacle& model, Progress& progress) const;
  Ref<AutoObstacle> AddAutoObstacleOnGround_LeftRight(AutoObstacle& model,
                                                      Progress& progress) const;
  Ref<AutoObstacle> AddAutoObstacleFar_LeftRight(AutoObstacle& model, Progress& progress) const;

  static float FindTotalWeight(const Decor& poolObstacle);
  static Ref<AutoObstacle> RandObsByWeight(float totalWeight, const Decor& poolObs);
  static bool IsCollideWithOther(Vec3 _worldCenter, Vec3 _size, uint32_t _layerMask);

  Ref<Object> _startPath;
  Vec3 _localStartPos, _localEndPos;
  bool _IsCurve;
  float _pathWidth;
  Ref<RoadModel> roadModel;
  Ref<Object> _parentObs;
  Vec3 _minExtent_FarDecors{0}, _maxExtent_FarDecors{0};

 private:
  using Placer = Ref<AutoObstacle> (RoadPath::*)(AutoObstacle&, Progress&) const;

  Decor Generate(const Decor& pool, int tries, RoadModel& road, TYPE_AUTO_OBS kind, Placer place);
  // 1 for the right, -1 for the left.
  float ChooseSide(const Progress& progress) const;
  Ref<AutoObstacle> Copy(AutoObstacle& model, Vec3 position, Vec3 worldScale) const;
};

}  // namespace lumora
