/*
 * Looks up a tile model by name and makes a copy of it under a parent, seated by
 * SeatInPlaceholder. Init must run after the list is filled and before the first lookup, as
 * lookups go through the map and not the list.
 */
#include "track/roads/tile_interface.h"

#include "track/roads/placeholder.h"

namespace lumora {
namespace {

Ref<Object> MakeTile(const TileInterface::TileDetail& tile, Ref<Object> parent) {
  const Ref<Object> made = Instantiate(tile._model, parent);
  SeatInPlaceholder(*made);
  return made;
}

}  // namespace

LUMORA_COMPONENT(TileInterface);

void TileInterface::TileDetail::Describe(Fields& f) {
  f("Name", Name)("_model", _model)("_modelWidth", _modelWidth);
}

void TileInterface::Describe(Fields& f) { f("_listTile", _listTile); }

void TileInterface::Init() {
  // The map points into `_listTile`, so the list must not change afterwards. Of two tiles with the
  // same name, the first is kept.
  for (const TileDetail& tile : _listTile) _dicNameToTile.emplace(tile.Name, &tile);
}

const TileInterface::TileDetail* TileInterface::getTileWithName(const std::string& name) const {
  const auto found = _dicNameToTile.find(name);
  return found != _dicNameToTile.end() ? found->second : nullptr;
}

Ref<Object> TileInterface::InitPrefab(const std::string& className,
                                      Ref<Object> tranformParent) const {
  const TileDetail* tile = getTileWithName(className);
  if (!tile) return {};
  // A Fault while making the tile is logged and gives an empty result, the same as an unknown
  // name, so callers must check for it.
  try {
    const Ref<Object> made = MakeTile(*tile, tranformParent);
    for (Object* child : made->children()) {
      // Direct children alone are searched; a deeper "LOD" object stays as it is.
      if (child->name.find("LOD") != std::string::npos) child->SetActive(false);
    }
    return made;
  } catch (const Fault& fault) {
    log::Error("TileInterface init failed : {}", fault.what());
    return {};
  }
}

Ref<Object> TileInterface::InitPrefabEditor(const std::string& className,
                                            Ref<Object> tranformParent) const {
  if (const TileDetail* tile = getTileWithName(className)) return MakeTile(*tile, tranformParent);
  log::Error("TileInterface init failed {}", className);
  return {};
}

std::string TileInterface::GetHeadClassName(std::string_view currentitle) {
  return currentitle.find("X2") != std::string_view::npos ? "TileHead_X2" : "TileHead";
}

}  // namespace lumora
