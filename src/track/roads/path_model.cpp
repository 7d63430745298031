/*
 * Fills a placeholder with the tile that TileInterface makes for className, then takes the road
 * width from its box collider. The old tile is put away first, so a repeated call replaces it.
 */
#include "track/roads/path_model.h"

#include "data/config/config_util.h"
#include "engine/physics/collider.h"
#include "track/roads/placeholder.h"
#include "track/roads/tile_interface.h"

namespace lumora {
namespace {

constexpr std::string_view kNoTile = "NULL";

}  // namespace

LUMORA_COMPONENT(PathModel);

void PathModel::Describe(Fields& f) { f("className", className)("RoadWidth", RoadWidth); }

void PathModel::InitTileInterface() {
  if (className != kNoTile && TileInterface::_this) {
    EmptyPlaceholder(objectGen);
    objectGen = TileInterface::_this->InitPrefab(className, object());
  }
  GetCollider();
}

void PathModel::InitTileEditor(TileInterface& tileInterface) {
  if (className != kNoTile) objectGen = tileInterface.InitPrefabEditor(className, object());
}

void PathModel::GetCollider() {
  // Without a collider, RoadWidth keeps its earlier value and the error names the object.
  collider = (objectGen ? objectGen : object())->Get<BoxCollider>();
  if (collider) {
    RoadWidth = collider->size().x;
  } else {
    log::Error("Collider Null {}", ConfigUtil::GetFullName(object()));
  }
}

}  // namespace lumora
