// What a level-design scene works with: the map's templates, the course on trial, and the guide
// lines that show a jump's arc at each speed.
#pragma once

#include "core/data_center.h"
#include "engine/scene/behaviour.h"
#include "track/tools/location.h"

namespace lumora {

class DiffSegParams;
class MainCharacterSimulator;
class RoadModel;
class TextureManager;

struct MapResourcesSO {
  void Describe(Fields& f);

  std::vector<Ref<Object>> _listTile, _listObstacle, _listDecor;
  Ref<Object> _jumpMarker;
  Asset<DiffSegParams> segConfig;
};

class MapResourcesManager : public Behaviour {
 public:
  // A guide line's name is this and its speed.
  static constexpr const char* kJumpLinePrefix = "JumpLine";
  static inline Ref<MapResourcesManager> instance;

  void Describe(Fields& f) override;

  void ReloadResourceData(const MapResourcesSO& map);
  Ref<Object> GetObstacle(int index) const { return _currentMap->_listObstacle.at(index); }
  Ref<Object> GetDecor(int index) const { return _currentMap->_listDecor.at(index); }

  // Shows the line of that speed alone, if there is one.
  void EnableLineJump(float speed, const Location& location);
  void DisableLineJump();
  Vec3 GetJumpLineParentPostion(float speed) const;
  // Also moves the lines there.
  std::optional<std::vector<Vec3>> GetJumpLinePositions(float speed, const Location& location);

  std::vector<std::string> _listObstacleName, _listDecorName;
  std::vector<Asset<MapResourcesSO>> _maps;
  Asset<MapResourcesSO> _currentMap;
  Ref<Object> _jumpLine;
  Ref<TextureManager> _textureManger;
  Asset<DiffSegParams> _testWorld;
  GAME_MODE _currentGameMode = GAME_MODE::LEVEL_BASE;
  Location nextSpawnLocation;
  Ref<RoadModel> _roadBegin;
  Ref<MainCharacterSimulator> _mainCharacter;

 private:
  void Awake() override { instance = this; }
  Ref<Object> FindLine(float speed) const;
  void PlaceLines(const Location& location);
};

}  // namespace lumora
