/*
 * Scatters weighted random decor along one stretch. Each Gen method gives Generate a pool, a
 * number of tries and a placer; Generate draws a model, has the placer make a copy, then sets its
 * kind and shows it. Progress carries from try to try how far along z each side is filled, which
 * spaces the pieces out. The Gen methods also store the road and the far extents that the side and
 * far placers read, so calling a placer directly depends on those being set.
 */
#include "track/decor/road_path.h"

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "track/decor/auto_obstacle.h"
#include "track/roads/path_model.h"
#include "track/roads/road_model.h"

namespace lumora {
namespace {

constexpr int kMostTries = 50;
constexpr float kLeastWidth = 3, kMostWidth = 12, kUsualWidth = 5.2f;
constexpr float kNarrowWidth = 6.5f, kNarrowScale = 0.4f;
constexpr int kLeastSideGap = 5, kMostSideGap = 9, kMostGroundGap = 14;

// Tries the tile's own collider, then a box on its object, then its name. A box 20 wide counts as
// 12 and one 2 wide as 3; without a box, a name containing X2 means 12 and any other 5.2.
float WidthOf(const Object& path) {
  const Ref<PathModel> tile = path.GetInChildren<PathModel>();
  if (!tile) return kUsualWidth;
  const Ref<BoxCollider> box = tile->collider ? tile->collider : tile->object()->Get<BoxCollider>();
  if (box) return std::clamp(box->size().x, kLeastWidth, kMostWidth);
  return tile->object()->name.find("X2") != std::string::npos ? kMostWidth : kUsualWidth;
}

float RandomScale(const AutoObstacle& model) {
  return Random::Range(model._minScale, model._maxScale);
}

// Written so that a chance of 0 never comes up.
bool Appears(const AutoObstacle& model) { return Random::Range(0, 100) < model.percentGen; }

}  // namespace

RoadPath::RoadPath(Ref<Object> _start, Vec3 _localStart, Vec3 _localEnd, Ref<Object> parent,
                   bool isCurve)
    : _startPath(_start),
      _localStartPos(_localStart),
      _localEndPos(_localEnd),
      _IsCurve(isCurve),
      _pathWidth(WidthOf(*_start)),
      _parentObs(parent) {}

RoadPath::Decor RoadPath::GenDecorSide(const Decor& poolObs, RoadModel& _roadModel) {
  // WidthOf raises narrower boxes to the least width, so all paths of 3 or less end up here with
  // no tries and no side decor.
  return Generate(poolObs, _pathWidth > kLeastWidth ? kMostTries : 0, _roadModel,
                  TYPE_AUTO_OBS::SIDE, &RoadPath::AddAutoObstacleSide_LeftRight);
}

RoadPath::Decor RoadPath::GenDecorOnGround(const Decor& poolObs, RoadModel& _roadModel) {
  return Generate(poolObs, kMostTries, _roadModel, TYPE_AUTO_OBS::ON_GROUND,
                  &RoadPath::AddAutoObstacleOnGround_LeftRight);
}

RoadPath::Decor RoadPath::GenDecorFar(const Decor& poolObs, int numSpawnInRoad,
                                      RoadModel& _roadModel, Vec3 _minExtent, Vec3 _maxExtent) {
  _minExtent_FarDecors = _minExtent;
  _maxExtent_FarDecors = _maxExtent;
  return Generate(poolObs, numSpawnInRoad, _roadModel, TYPE_AUTO_OBS::FAR,
                  &RoadPath::AddAutoObstacleFar_LeftRight);
}

RoadPath::Decor RoadPath::Generate(const Decor& pool, int tries, RoadModel& road,
                                   TYPE_AUTO_OBS kind, Placer place) {
  roadModel = &road;
  Decor placed;
  if (_IsCurve) return placed;
  const float totalWeight = FindTotalWeight(pool);
  Progress progress{_localStartPos.z, _localStartPos.z};
  // The first piece that does not fit ends the run, even if a shorter one might still have fitted.
  // A piece that fits but loses its chance to appear only uses up a try.
  for (int i = 0; i < tries && progress.success; ++i) {
    const Ref<AutoObstacle> model = RandObsByWeight(totalWeight, pool);
    const Ref<AutoObstacle> copy = model ? (this->*place)(*model, progress) : nullptr;
    if (!copy) continue;
    copy->Init(kind);
    placed.push_back(copy);
    copy->object()->SetActive(true);
  }
  return placed;
}

// A coin toss, overruled once a side is filled past the end. With both sides full it answers left,
// and the side and ground placers then find no room and end the run.
float RoadPath::ChooseSide(const Progress& progress) const {
  const bool even = Random::Range(0, 100) % 2 == 0;
  if (progress.right > _localEndPos.z) return -1;
  return even || progress.left > _localEndPos.z ? 1 : -1;
}

Ref<AutoObstacle> RoadPath::Copy(AutoObstacle& model, Vec3 position, Vec3 worldScale) const {
  const Ref<AutoObstacle> copy = Instantiate(Ref(&model), _parentObs);
  // Dividing by the parent's world scale cancels it out: a wanted scale of 2 under a parent scaled
  // by 4 becomes a local scale of 0.5.
  copy->object()->SetLocalScale(worldScale / _parentObs->worldScale());
  copy->object()->SetLocalPosition(position);
  copy->object()->SetLocalRotation(Quat());
  return copy;
}

Ref<AutoObstacle> RoadPath::AddAutoObstacleSide_LeftRight(AutoObstacle& model,
                                                          Progress& progress) const {
  // Paths up to 6.5 wide, the usual 5.2 among them, take a fixed scale and ignore the model's own
  // range.
  const float scale = _pathWidth <= kNarrowWidth ? kNarrowScale : RandomScale(model);
  // The inset puts the box, rather than the model's origin, against the path's edge and on its
  // floor. Across, a size of 2 and a centre of 0.25 at scale 2 give a size of 4 and an inset of 2
  // - 0.5 = 1.5.
  const Vec3 size = model._size * scale, inset = size / 2.f - model._center * scale;
  const float side = ChooseSide(progress);
  float& reached = side > 0 ? progress.right : progress.left;
  const float last = reached, gap = Random::Range(kLeastSideGap, kMostSideGap + 1);
  progress.success = size.z <= _localEndPos.z - last;
  if (!progress.success) return {};
  // The space is claimed before the chance to appear is drawn, so a piece that stays away leaves a
  // hole of its own length. From a mark of 10, a length of 4 and a gap of 7 move this side on to
  // 21, and the other side is untouched.
  reached = last + size.z + gap;
  if (!Appears(model)) return {};

  const Vec3 position(side * (_pathWidth / 2 + inset.x), _localStartPos.y + inset.y,
                      last + size.z / 2 + inset.z);
  // The sign of x flips the model on the left side, and a road that is itself mirrored flips it
  // once more.
  const float mirror = roadModel->object()->localScale().x * side;
  const Ref<AutoObstacle> copy = Copy(model, position, Vec3(mirror, 1, 1) * scale);
  // The centre stays unscaled because AutoObstacle passes it through TransformPoint, which applies
  // the object's scale.
  copy->_center = copy->_initCenter;
  copy->_size = copy->_initSize * scale;
  return copy;
}

Ref<AutoObstacle> RoadPath::AddAutoObstacleOnGround_LeftRight(AutoObstacle& model,
                                                              Progress& progress) const {
  const float scale = RandomScale(model);
  const Vec3 size = model._size * scale;
  // The side only picks the mark to start from. Where the piece lies across the path is drawn
  // separately below.
  const float last = ChooseSide(progress) > 0 ? progress.right : progress.left;
  const float gap = Random::Range(0, kMostGroundGap + 1);
  progress.success = size.z <= _localEndPos.z - last;
  if (!progress.success) return {};
  // Both marks move on together, so ground pieces follow one another in a single row over the
  // whole width. Taking the largest keeps either mark from going back. With both at 10, a length
  // of 3 and a gap of 4 put both at 17.
  progress.right = progress.left = std::max({last + size.z + gap, progress.right, progress.left});

  // This is how far the middle of the piece may stray while it stays on the path: 4 either way for
  // a piece 4 wide on a path 12 wide.
  const float room = (_pathWidth - size.x) / 2;
  const Vec3 position(_localStartPos.x + Random::Range(-room, room), _localStartPos.y,
                      last + size.z / 2);
  if (!Appears(model)) return {};
  const Ref<AutoObstacle> copy = Copy(model, position, Vec3{scale});
  // Copy has cleared the local rotation. Clearing the world rotation as well squares the piece to
  // the world's axes, however its parent is turned.
  copy->object()->SetRotation(Quat());
  return copy;
}

Ref<AutoObstacle> RoadPath::AddAutoObstacleFar_LeftRight(AutoObstacle& model,
                                                         Progress& progress) const {
  const float scale = RandomScale(model);
  const Vec3 size = model._size * scale, inset = size / 2.f - model._center * scale;
  const float side = ChooseSide(progress);
  Vec3 offset;
  for (int axis = 0; axis < 3; ++axis) {
    offset[axis] = Random::Range(_minExtent_FarDecors[axis], _maxExtent_FarDecors[axis]);
  }
  float& reached = side > 0 ? progress.right : progress.left;
  // The piece starts from the old mark, and offset.z only widens the gap to the next: from 10, a
  // length of 6 and an offset of 5 give 21. Nothing is compared with the end of the stretch, so
  // success stays true and the number of tries is the only limit.
  const float last = std::exchange(reached, reached + size.z + offset.z);
  if (!Appears(model)) return {};

  const Vec3 position(_localStartPos.x + side * (_pathWidth / 2 + offset.x + inset.x),
                      _localStartPos.y + offset.y + inset.y, last + inset.z);
  return Copy(model, position, Vec3(roadModel->object()->localScale().x * side, 1, 1) * scale);
}

float RoadPath::FindTotalWeight(const Decor& poolObstacle) {
  float total = 0;
  // A missing model weighs nothing here and is skipped in RandObsByWeight, so the total and the
  // running sum there agree.
  for (const Ref<AutoObstacle>& model : poolObstacle) total += model ? model->_weight : 0;
  return total;
}

Ref<AutoObstacle> RoadPath::RandObsByWeight(float totalWeight, const Decor& poolObs) {
  // Walks the running sum until it passes the draw. With weights 1 and 3, a draw of 0.5 gives the
  // first model and 2.5 the second. Because the sum must exceed the draw, a model of weight 0 is
  // never chosen, and an empty pool yields nothing.
  const float drawn = Random::Range(0.f, totalWeight);
  float sum = 0;
  for (const Ref<AutoObstacle>& model : poolObs) {
    if (model && (sum += model->_weight) > drawn) return model;
  }
  return {};
}

bool RoadPath::IsCollideWithOther(Vec3 _worldCenter, Vec3 _size, uint32_t _layerMask) {
  // The box is square to the world's axes, so a turned piece is tested as if it were not turned.
  return physics::CheckBox(_worldCenter, _size / 2.f, Quat(), _layerMask);
}

}  // namespace lumora
