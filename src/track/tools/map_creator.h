// The settings of the tool that builds road modules by hand.
#pragma once

#include "track/roads/road_model.h"
#include "track/tools/module_data.h"

namespace lumora {

struct ObstacleDefineSO;

struct Tile {
  // The values count up from 0 in this order, from TileBend at 0 to TileFour_X2 at 22, and do not
  // follow the names: TileThree is 10 and TileTwo is 11. A new name in the middle would renumber
  // those after it, so add it at the end if a number may be kept anywhere.
  enum class TILETYPE {
    TileBend,
    TileHalfOne,
    TileHalfTwo,
    TileHalfThree,
    TileHalfFour,
    TileHalfFive,
    TileHalfConect,
    TileHalfHead,
    TileHead,
    TileOne,
    TileThree,
    TileTwo,
    TileFour,
    TileFive,
    TilePortal,
    TileFive_X2,
    TileHead_X2,
    TileOne_X2,
    TileTwo_X2,
    TileBend1_5,
    TileBend_X2,
    TileThree_X2,
    TileFour_X2
  };
};

class MapCreator : public Behaviour {
 public:
  enum class CREATOR_TYPE {
    BLOCK,
    PATH,
    OBSTACLE,
    DECOR,
    PATH_WITH_OBSTACLE,
    MODULE_DESIGN,
    OBSTACLE_DEFINE,
    MODULE_READER
  };
  enum class MARKER_TYPE { ShortJump, Trophy, Timer, ItemCollectMap, JumpNOW, Portal_Gate };

  // The groups that hold generated children.
  static constexpr const char* AUTO_OBSTACLE = "AUTO_OBSTACLE";
  static constexpr const char* AUTO_DECOR = "AUTO_DECOR";
  static constexpr const char* AUTO_FX = "AUTO_FX";

  void Describe(Fields& f) override;

  // Roads get their obstacles from their plans and their decor as they are placed.
  void OnAddRandObstacle() {}
  void OnAddRandDecorOnGround(int /*maxDecor*/) {}
  void OnAddRandomFxOnGround(int /*maxFX*/) {}

  CREATOR_TYPE _creatorType = CREATOR_TYPE::BLOCK;
  Tile::TILETYPE _tileName = Tile::TILETYPE::TileBend;
  MARKER_TYPE _otherMarkerType = MARKER_TYPE::ShortJump;
  float speed = 20;
  float height = 137;
  float offsetX = 35;
  // Both limits start at the road model's own, but are copies: a change to them here does not
  // reach RoadModel.
  int maxAutoDecor = RoadModel::MaxSpawnedDecorOnGround;
  int maxAutoFX = RoadModel::MaxSpawnedFXOnGround;
  std::string obstacleToGen;
  int CoinGenerateInterval = 0;
  Asset<ObstacleDefineSO> _obstacleDefine;
  Asset<ListModuleData> _listModule;
  // A list of this component's own, apart from the asset in _listModule: adding or removing a
  // module here leaves that asset's list as it was.
  ListModuleData::Modules _listModuleToSpawn;
  int numModule = 3;
  float _distanceModule = 0;
  std::vector<Vec3> _modulesInitPos;
  Color _matColor;
  bool _flipable = false;
};

}  // namespace lumora
