/*
 * Lets a piece of decor remove itself if it overlaps something shortly after it is switched on.
 * Init must set the kind before the object is activated, because OnEnable reads it to decide
 * whether to test and against which layers. The other methods measure a piece, or fit a collider
 * to its box.
 */
#include "track/decor/auto_obstacle.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "track/segments/segment_manager.h"

namespace lumora {
namespace {

constexpr float kOverlapDelay = 0.2f;
constexpr float kOverlapReach = 0.8f;

}  // namespace

LUMORA_COMPONENT(AutoObstacle);

void AutoObstacle::Describe(Fields& f) {
  f("_minScale", _minScale)("_maxScale", _maxScale)("_minRotY", _minRotY)("_maxRotY", _maxRotY);
  f("percentGen", percentGen)("_weight", _weight)("_center", _center)("_size", _size);
}

void AutoObstacle::OnLoaded() {
  _collider = object()->Get<BoxCollider>();
  // RoadPath sizes a side copy from these two, since it overwrites _center and _size themselves.
  _initCenter = _center;
  _initSize = _size;
}

void AutoObstacle::Init(TYPE_AUTO_OBS _type) {
  _typeObs = _type;
  ReloadTheme();
}

void AutoObstacle::OnEnable() {
  const Ref<SegmentManager> builder = SegmentManager::_this;
  // Pieces of kind ON_GROUND or NONE are never tested, so they stay where they were put.
  if (!builder || (_typeObs != TYPE_AUTO_OBS::SIDE && _typeObs != TYPE_AUTO_OBS::FAR)) return;
  const uint32_t mask =
      _typeObs == TYPE_AUTO_OBS::SIDE ? builder->_obstacleOnly : builder->_groundOnly;
  // The centre is fixed now, while the size, scale and rotation are read when the delay ends.
  CallAfter(this, kOverlapDelay, [this, mask, center = object()->TransformPoint(_center)] {
    // Decor on the left is mirrored.
    const Vec3 reach = _size * std::abs(object()->localScale().x) * kOverlapReach;
    if (physics::CheckBox(center, reach, object()->rotation(), mask)) Destroy(object());
  });
}

void AutoObstacle::MeshBoundToCollider() {
  // The box numbers lead and the collider follows, so a later change to them needs another call.
  _collider = object()->GetOrAdd<BoxCollider>();
  _collider->SetCenter(_center);
  _collider->SetSize(_size);
}

Bounds AutoObstacle::GetSingleObjectBounds(Object& obj) {
  if (const Ref<BoxCollider> box = obj.Get<BoxCollider>()) return box->bounds();
  // An object with neither a box nor mesh bounds counts as a point at its own position.
  return MeshBounds(obj).value_or(Bounds{obj.position(), obj.position()});
}

void AutoObstacle::CheckCollideThenDisable() {
  if (!physics::CheckBox(_center, _size / 2.f)) return;
  object()->SetActive(false);
  log::Error("Auto Obstacle Overlap {}", object()->name);
}

}  // namespace lumora
