// The decor that a road piece is given from the current world's pools, a kind in each frame.
#include "core/fb_utils.h"
#include "data/config/config_const.h"
#include "track/decor/auto_obstacle.h"
#include "track/decor/road_path.h"
#include "track/roads/path_model.h"
#include "track/roads/road_model.h"
#include "track/segments/segment_manager.h"
#include "track/theme/names.h"
#include "track/theme/texture_manager.h"

namespace lumora {
namespace {

// A limit on the height between a stretch's two ends, in the path's local units and not as a
// gradient: ends at heights 0 and 1 pass, 0 and 1.2 do not.
constexpr float kSteepestStretch = 1;

// A quaternion and its negative are the same rotation, hence the absolute value. The dot product
// is the cosine of half the angle between the two, so this threshold lets through a difference of
// about 0.16 degrees.
bool TurnedAlike(const Object& a, const Object& b) {
  return std::abs(glm::dot(glm::normalize(a.rotation()), glm::normalize(b.rotation()))) > 0.999999f;
}

// Measures a stretch from its tile to the jump hint, or to the end marker where there is no hint.
// The answer is null when either end is missing, the ends differ too much in height, or the
// stretch does not run towards larger local z; callers must drop it.
std::shared_ptr<RoadPath> StretchUnder(Object& path) {
  const Ref<PathModel> tile = path.GetInChildren<PathModel>();
  Ref<Object> end = FBUtils::findChildWithTagRecursively(&path, "hintHighJump");
  if (!end) end = FBUtils::findChildRecursively(&path, "endMarker");
  if (!tile || !end) return nullptr;

  const Ref<Object> start = tile->object();
  const Vec3 from = path.InverseTransformPoint(start->position());
  const Vec3 to = path.InverseTransformPoint(end->position());
  if (std::abs(from.y - to.y) > kSteepestStretch || from.z >= to.z) return nullptr;
  return std::make_shared<RoadPath>(&path, from, to, start == &path ? start : start->parent(),
                                    !TurnedAlike(*start, *end));
}

}  // namespace

Asset<TextureControllerParams> RoadModel::currentThemeParams() const {
  return TextureManager::Instance ? TextureManager::Instance->_textureController : nullptr;
}

// A piece can opt out for itself through `_DisableAutoObstacle`; the other two conditions hold for
// the whole course.
bool RoadModel::EnableGenAutoDecor() const {
  const bool hunt = SegmentManager::_this && SegmentManager::_this->_isSpecialEvent;
  return ConfigConst::EnableAutoObs && !hunt && !_DisableAutoObstacle;
}

void RoadModel::AddRandomDecor() {
  // A world that changes while the last task is under way must not get its decor twice.
  DestroyDecor();
  if (EnableGenAutoDecor()) decorTask_ = RunRoutine(this, AddRandomDecorCoroutine());
}

// The task is stopped first so that it cannot add decor to a list that is being emptied. Entries
// whose object has gone already are skipped.
void RoadModel::DestroyDecor() {
  decorTask_.Stop();
  for (const Ref<AutoObstacle>& decor : std::exchange(_listAutoGenDecor, {})) {
    if (decor) Destroy(decor->object());
  }
}

// The stretches are measured once and kept for later themes; an empty result is not remembered, so
// the next call measures again.
Routine RoadModel::AddRandomDecorCoroutine() {
  co_await NextFrame();
  if (_listPaths.empty()) _listPaths = FetchPathInRoad();
  if (_listPaths.empty()) co_return;
  co_await NextFrame();
  AddSideDecor();
  co_await NextFrame();
  AddOnGroundDecor();
  co_await NextFrame();
  AddFarDecor();
}

// A piece whose end is turned against its start gets no stretches, and so no decor. Otherwise
// direct children with "path" in their name, in any case, are tried.
std::vector<std::shared_ptr<RoadPath>> RoadModel::FetchPathInRoad() const {
  std::vector<std::shared_ptr<RoadPath>> paths;
  if (_endMarkerDesignTF && !TurnedAlike(*_endMarkerDesignTF, *object())) return paths;
  for (Object* child : object()->children()) {
    if (LowerCase(child->name).find("path") == std::string::npos) continue;
    if (auto stretch = StretchUnder(*child)) paths.push_back(std::move(stretch));
  }
  return paths;
}

void RoadModel::KeepDecor(const std::vector<Ref<AutoObstacle>>& grown) {
  for (const Ref<AutoObstacle>& decor : grown) {
    const Vec3 at = object()->InverseTransformPoint(decor->object()->position());
    // The order is x from, z from, x to, z to. With -5, 10, 5, 30, decor at x 0, z 20 is destroyed
    // and decor at x 5 stays, as the edges are outside. All zeros clear nothing, because no x is
    // both above and below 0.
    const auto& [left, near, right, far] = clearing_;
    if (at.x > left && at.x < right && at.z > near && at.z < far) {
      Destroy(decor->object());
    } else {
      _listAutoGenDecor.push_back(decor);
    }
  }
}

void RoadModel::AddSideDecor() {
  const auto look = currentThemeParams();
  if (!look || look->_listSideDecors.empty()) return;
  for (const auto& path : _listPaths) {
    KeepDecor(path->GenDecorSide(look->_listSideDecors, *this));
  }
}

void RoadModel::AddOnGroundDecor() {
  const auto look = currentThemeParams();
  if (!look || look->_listOnGround.empty()) return;
  for (const auto& path : _listPaths) {
    KeepDecor(path->GenDecorOnGround(look->_listOnGround, *this));
  }
}

void RoadModel::AddFarDecor() {
  const auto look = currentThemeParams();
  if (!look || look->_listFarDecors.empty()) return;
  for (const auto& path : _listPaths) {
    KeepDecor(path->GenDecorFar(look->_listFarDecors, look->_numSpawnInRoad_FarDecors, *this,
                                look->_minExtentSize_FarDecors, look->_maxExtentSize_FarDecors));
  }
}

}  // namespace lumora
