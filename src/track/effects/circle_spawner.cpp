/*
 * Makes its copies in one pass round the circle, giving each a random size, shift and turn.
 */
#include "track/effects/circle_spawner.h"

#include "engine/base/random.h"

namespace lumora {

LUMORA_COMPONENT(CircleSpawner);

void CircleSpawner::Describe(Fields& f) {
  f("ObjectSpawn", ObjectSpawn)("_point_num", _point_num)("_radius", _radius);
  f("_random_size", _random_size)("_random_pos", _random_pos);
}

Vec3 CircleSpawner::SpawnCirclePos(Vec3 center, float radius, float degrees) {
  return center + radius * Vec3{std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad), 0};
}

void CircleSpawner::SpawnCircle(Vec3 center, float radius, int pointNum) {
  const auto anyAngle = [] { return Random::Range(0.f, 360.f); };
  for (int i = 0; i < pointNum; ++i) {
    const Ref<Object> copy = Instantiate(ObjectSpawn);
    copy->SetLocalScale(Vec3(Random::Range(_random_size.x, _random_size.y)));
    // Eight points step by 45 degrees; more than 360 make the step 0, so all start from the top. A
    // count of 0 never reaches the division. The shift is one number added to x, y and z alike, so
    // it moves a copy along a diagonal.
    copy->SetPosition(SpawnCirclePos(center, radius, i * (360 / pointNum)) +
                      Random::Range(_random_pos.x, _random_pos.y));
    copy->SetEulerAngles({anyAngle(), anyAngle(), anyAngle()});
  }
}

}  // namespace lumora
