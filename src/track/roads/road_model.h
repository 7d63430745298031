// One stretch of course. Its template holds only placeholders and spots; placing the piece fills
// them with tiles, obstacles, coins, pickups and jump hints.
#pragma once

#include "data/config/world_map.h"
#include "engine/scene/behaviour.h"
#include "track/theme/switch_materials.h"

namespace lumora {

class AutoObstacle;
class BossController;
class EndMarker;
class GroupCoinObstacle;
class HighJumpHint;
class ItemConfig;
class MapItemsGroup;
class ObstacleGenModel;
class ObstacleGenModelParticalSystem;
class PathModel;
class PathModelCurve;
class RoadPath;
class TextureControllerParams;
class ThemeObject;
class WeaponGroup;

class RoadModel : public Behaviour {
 public:
  // 6, 9 and 12 wide, and unstated.
  enum class WidthRoad { X_10, X_15, X_20, X_00 };

  static constexpr int MaxSpawnedDecorOnGround = 10;
  static constexpr int MaxSpawnedFXOnGround = 5;

  void Describe(Fields& f) override;

  // Once, when the instance is made.
  void FirstInit(bool isCheckCollider);
  // At each placement.
  void Init(int levelSegment, int indexSpawn_1, int indexSpawn_Head, int currentIndexRoadTake,
            Vec3 eul);
  // When the piece is parked.
  void ResetToDefault();
  Vec3 GetEndPosition() const { return _endMarkerDesignTF->position(); }

  // Takes on the current world's look and decor, unless it has them already.
  void ReloadTheme();
  void ReloadGateEffect(WorldMap theme);
  void SetObstacleCheckCollier(bool ischeck);
  void ConfigSoundForDecord();
  // Offers the spot as a chest where one may lie, and otherwise as a star.
  void AddStar_Chest(Ref<ItemConfig> item, int index, const std::string& name);

  // Generated decor: road_model_decor.cpp.
  bool EnableGenAutoDecor() const;
  void AddRandomDecor();
  std::vector<std::shared_ptr<RoadPath>> FetchPathInRoad() const;
  void AddSideDecor();
  void AddOnGroundDecor();
  void AddFarDecor();
  Asset<TextureControllerParams> currentThemeParams() const;

  std::vector<Ref<EndMarker>> _endMarker;
  Ref<EndMarker> _endMarkerDesign;
  Ref<Object> _endMarkerDesignTF;  // where the next piece begins
  WidthRoad _roadWidthHead = WidthRoad::X_00;
  WidthRoad _roadWidthTail = WidthRoad::X_00;

  // What the runner takes from the piece in a level.
  float _SpeedMove = 18;
  float _ForceGravity = 3000;
  float _ForceGravityShortJump = 3500;

  // Each `_random` flag means that only one of those spots is used at a time.
  std::vector<Ref<HighJumpHint>> _listHighJumpHint;
  bool _randomCoin = true;
  std::vector<Ref<GroupCoinObstacle>> _listGroupCoinObstacle;
  std::vector<Ref<WeaponGroup>> ListBossWeaponGroup;
  std::vector<Ref<MapItemsGroup>> ListMapItemsGroup;
  bool _randomStar = true;
  std::vector<Ref<Object>> ListTrophyPosition;
  std::vector<Ref<Object>> ListBossWeapon;
  bool _randomCoinMagnet = true;
  std::vector<Ref<Object>> _listCoinMagnet;

  int BossAttackNum = 0;
  std::vector<Ref<Object>> _ArrayBossAttackItem;
  Ref<Object> BossPosition;
  Ref<lumora::BossController> BossController;

  bool _DisableAutoObstacle = false;
  bool _hintSlowMo = true;
  bool _isBend = false;
  int _scaleX = 1;
  float _widthRoad = 1;

  // Set at placement.
  int _levelSegment = 0;  // the segment it came from; in a level, its place in the list of roads
  int _indexSpawn_1 = 0;  // the key under which the pools know what lies on it
  int _indexSpawn_Head = 0;
  int _currentIndexRoadTake = 0;
  int _indexInSegment = 0;

 private:
  // road_model_spots.cpp
  void FillSpots();
  void PlaceCoins(bool levelMode);
  void OfferStars();
  void OfferLevelPickups();
  void OfferMagnets();
  void Offer(Ref<Object> spot);

  void FillPlaceholders();
  void DestroyDecor();
  void KeepDecor(const std::vector<Ref<AutoObstacle>>& grown);
  Routine AddRandomDecorCoroutine();

  Vec3 _baseLocalScale{1};
  bool _isCheckCollider = true;
  std::vector<Ref<PathModelCurve>> listCurvePath;
  std::vector<Ref<PathModel>> listPathModels;
  std::vector<Ref<ObstacleGenModel>> listGenModel;
  std::vector<Ref<ObstacleGenModelParticalSystem>> listGenDecord;
  std::vector<Ref<Object>> _listNeedDestroy;

  MaterialSwitches switchMaterials;
  bool themeGot = false;
  std::vector<Ref<ThemeObject>> themeObjects;
  bool isFirstChangeTheme = true;
  WorldMap currentTheme = WorldMap::Mars;
  std::vector<std::shared_ptr<RoadPath>> _listPaths;
  std::vector<Ref<AutoObstacle>> _listAutoGenDecor;
  std::array<float, 4> clearing_{};  // where no decor grows: from x and z, to x and z
  RoutineHandle decorTask_;
};

// Picks among the narrow, middling and wide forms of something that is made to fit a road's end.
template <class T>
T ByWidth(RoadModel::WidthRoad width, T x10, T x15, T x20) {
  using enum RoadModel::WidthRoad;
  return width == X_20 ? x20 : width == X_15 ? x15 : x10;
}

}  // namespace lumora
