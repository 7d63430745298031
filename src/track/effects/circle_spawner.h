// Scatters copies of a template round an upright circle at the world's origin.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class CircleSpawner : public Behaviour {
 public:
  void Describe(Fields& f) override;

  // The step is in whole degrees, so a count that does not divide 360 leaves a wider last gap.
  void SpawnCircle(Vec3 center, float radius, int pointNum);
  // Clockwise from the top.
  static Vec3 SpawnCirclePos(Vec3 center, float radius, float degrees);

 private:
  void OnStart() override { SpawnCircle(Vec3{0}, _radius, _point_num); }

  Ref<Object> ObjectSpawn;
  int _point_num = 0;
  float _radius = 0;
  Vec2 _random_size{1};  // Both are ranges.
  Vec2 _random_pos{0};
};

}  // namespace lumora
