/*
 * Gives a level-design scene the names of its templates and a guide line for a jump. The lines are
 * children of _jumpLine, found by a name made from the speed; moving that parent moves them
 * together. EnableLineJump and DisableLineJump change what is shown, while the two getters leave
 * visibility alone.
 */
#include "track/tools/map_resources_manager.h"

#include "core/fb_utils.h"
#include "engine/animation/line_renderer.h"
#include "track/roads/road_model.h"
#include "track/segments/diff_seg_params.h"
#include "track/theme/texture_manager.h"
#include "track/tools/main_character_simulator.h"

namespace lumora {
namespace {

// Keeps the order, so a name's index is also its template's index in the same map. Every entry
// must be set, as each is dereferenced.
std::vector<std::string> NamesOf(const std::vector<Ref<Object>>& templates) {
  std::vector<std::string> names;
  for (const Ref<Object>& original : templates) names.push_back(original->name);
  return names;
}

}  // namespace

LUMORA_ASSET(MapResourcesSO);
LUMORA_COMPONENT(MapResourcesManager);

void MapResourcesSO::Describe(Fields& f) {
  f("_listTile", _listTile)("_listObstacle", _listObstacle)("_listDecor", _listDecor);
  f("_jumpMarker", _jumpMarker)("segConfig", segConfig);
}

void MapResourcesManager::Describe(Fields& f) {
  f("_listObstacleName", _listObstacleName)("_listDecorName", _listDecorName);
  f("_maps", _maps)("_currentMap", _currentMap)("_jumpLine", _jumpLine);
  f("_textureManger", _textureManger)("_testWorld", _testWorld);
  f("_currentGameMode", _currentGameMode)("nextSpawnLocation", nextSpawnLocation);
  f("_roadBegin", _roadBegin)("_mainCharacter", _mainCharacter);
}

void MapResourcesManager::ReloadResourceData(const MapResourcesSO& map) {
  _listDecorName = NamesOf(map._listDecor);
  _listObstacleName = NamesOf(map._listObstacle);
}

Ref<Object> MapResourcesManager::FindLine(float speed) const {
  // The speed loses its fraction: 22.7 looks for "JumpLine22".
  return FBUtils::findChildRecursively(_jumpLine, fmt::format("{}{}", kJumpLinePrefix, int(speed)));
}

void MapResourcesManager::PlaceLines(const Location& location) {
  _jumpLine->SetPosition(location.position);
  _jumpLine->SetRotation(location.rotation);
}

void MapResourcesManager::EnableLineJump(float speed, const Location& location) {
  // All lines are hidden first, so the one for an earlier speed does not stay beside the new one.
  // With no line for this speed, the parent is still shown and moved.
  FBUtils::DisableAllChild(_jumpLine);
  if (const Ref<Object> line = FindLine(speed)) line->SetActive(true);
  _jumpLine->SetActive(true);
  PlaceLines(location);
}

void MapResourcesManager::DisableLineJump() {
  FBUtils::DisableAllChild(_jumpLine);
  _jumpLine->SetActive(false);
}

Vec3 MapResourcesManager::GetJumpLineParentPostion(float speed) const {
  const Ref<Object> line = FindLine(speed);
  // A missing line gives the zero position, which a caller cannot tell from a line that lies
  // there.
  return line ? line->position() : Vec3{0};
}

std::optional<std::vector<Vec3>> MapResourcesManager::GetJumpLinePositions(
    float speed, const Location& location) {
  const Ref<Object> line = FindLine(speed);
  // Checked before the move, so an unknown speed leaves the lines where they were.
  if (!line) return std::nullopt;
  PlaceLines(location);
  return line->At<LineRenderer>("")->points;
}

}  // namespace lumora
