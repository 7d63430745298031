/*
 * Readies a road piece for each use and strips it afterwards. FirstInit records the scale that
 * Init restores before it fills the pickup spots and the placeholders. ReloadTheme then dresses
 * what was made, and ResetToDefault takes away obstacles, effects and decor. The lists of
 * placeholders are gathered when first needed and shared by these methods, so emptying one makes
 * the next fill search again.
 */
#include "track/roads/road_model.h"

#include "data/save/player_record.h"
#include "track/boss/boss_controller.h"
#include "track/boss/weapon_group.h"
#include "track/hints/high_jump_hint.h"
#include "track/pickups/group_coin_obstacle.h"
#include "track/pickups/map_items_group.h"
#include "track/roads/end_marker.h"
#include "track/roads/gate_effect_manager.h"
#include "track/roads/obstacle_gen_model.h"
#include "track/roads/obstacle_gen_model_partical_system.h"
#include "track/roads/path_model_curve.h"
#include "track/roads/theme_object.h"

namespace lumora {
namespace {

template <class T>
const std::vector<Ref<T>>& Gather(std::vector<Ref<T>>& found, const Object& root) {
  // A road with no such children is searched again on each call, since its list stays empty.
  if (found.empty()) found = root.GetAllInChildren<T>();
  return found;
}

}  // namespace

LUMORA_COMPONENT(RoadModel);

void RoadModel::Describe(Fields& f) {
  f("clearing", clearing_);
  f("_endMarker", _endMarker)("_endMarkerDesign", _endMarkerDesign);
  f("_endMarkerDesignTF", _endMarkerDesignTF);
  f("_roadWidthHead", _roadWidthHead)("_roadWidthTail", _roadWidthTail);
  f("_SpeedMove", _SpeedMove)("_ForceGravity", _ForceGravity);
  f("_ForceGravityShortJump", _ForceGravityShortJump);
  f("_listHighJumpHint", _listHighJumpHint)("ListMapItemsGroup", ListMapItemsGroup);
  f("_randomCoin", _randomCoin)("_listGroupCoinObstacle", _listGroupCoinObstacle);
  f("_randomStar", _randomStar)("ListTrophyPosition", ListTrophyPosition);
  f("_randomCoinMagnet", _randomCoinMagnet)("_listCoinMagnet", _listCoinMagnet);
  f("ListBossWeaponGroup", ListBossWeaponGroup)("ListBossWeapon", ListBossWeapon);
  f("BossAttackNum", BossAttackNum)("_ArrayBossAttackItem", _ArrayBossAttackItem);
  f("BossPosition", BossPosition)("BossController", BossController);
  f("_DisableAutoObstacle", _DisableAutoObstacle)("_hintSlowMo", _hintSlowMo);
  f("_isBend", _isBend)("_widthRoad", _widthRoad);
}

void RoadModel::FirstInit(bool isCheckCollider) {
  // Must be recorded before the first Init, which sets the scale back to it.
  _baseLocalScale = object()->localScale();
  _isCheckCollider = isCheckCollider;
  _listNeedDestroy.clear();
}

void RoadModel::Init(int levelSegment, int indexSpawn_1, int indexSpawn_Head,
                     int currentIndexRoadTake, Vec3 eul) {
  _levelSegment = levelSegment;
  _indexSpawn_1 = indexSpawn_1;
  _indexSpawn_Head = indexSpawn_Head;
  // A negative index counts as 0.
  _currentIndexRoadTake = std::max(currentIndexRoadTake, 0);
  _scaleX = 1;
  object()->SetEulerAngles(eul);
  object()->SetLocalScale(_baseLocalScale);

  // The turns read their parent's scale and world positions, so the road's rotation and scale must
  // be set by now.
  for (const auto& turn : Gather(listCurvePath, *object())) turn->InitValue();
  FillSpots();
  object()->SetActive(true);
  FillPlaceholders();
}

void RoadModel::FillPlaceholders() {
  // On a repeated fill, named tiles are replaced, while obstacles and effects that still exist are
  // kept and reseated.
  for (const auto& path : Gather(listPathModels, *object())) path->InitTileInterface();
  for (const auto& obstacle : Gather(listGenModel, *object()))
    obstacle->InitPrefab(_isCheckCollider);
  for (const auto& effect : Gather(listGenDecord, *object())) effect->InitPrefab();
  // What has just been made has yet to be dressed.
  switchMaterials = {};
  // The cached theme objects may belong to an earlier fill, so ReloadTheme has to search again.
  themeGot = false;
  // Makes the next ReloadTheme run even if the player's theme is the same as before.
  isFirstChangeTheme = true;
}

void RoadModel::ResetToDefault() {
  for (const auto& leftover : std::exchange(_listNeedDestroy, {})) Destroy(leftover);
  DestroyDecor();
  // Puts the marker's object back in _endMarkerDesignTF if that is empty, and clears the component
  // reference in the same step.
  if (!_endMarkerDesignTF && _endMarkerDesign) {
    _endMarkerDesignTF = std::exchange(_endMarkerDesign, nullptr)->object();
  }
  // Taking the lists leaves them empty, so the next Init gathers the placeholders afresh. The path
  // list is kept, as each tile is replaced when it is filled.
  for (const auto& obstacle : std::exchange(listGenModel, {})) obstacle->DestroyPrefab();
  for (const auto& effect : std::exchange(listGenDecord, {})) effect->DestroyPrefab();
}

void RoadModel::ReloadTheme() {
  if (!isFirstChangeTheme && currentTheme == Player().CurrentTheme()) return;
  isFirstChangeTheme = false;
  currentTheme = Player().CurrentTheme();

  switchMaterials.Reload(*object());
  // Searches once per fill; later theme changes reuse the list.
  if (!std::exchange(themeGot, true)) themeObjects = object()->GetAllInChildren<ThemeObject>(true);
  for (const auto& themed : themeObjects) {
    // An object may have been destroyed since the list was gathered.
    if (themed) themed->ReloadTheme();
  }
  AddRandomDecor();
}

void RoadModel::ReloadGateEffect(WorldMap theme) {
  // Gates are looked up on each call rather than cached, so those made by the latest fill are
  // included.
  for (const auto& gate : object()->GetAllInChildren<GateEffectManager>(true)) {
    log::Info("Ready to obj.ChangeEffect(theme); is {}", EnumName(theme));
    gate->ChangeEffect(theme);
  }
}

void RoadModel::SetObstacleCheckCollier(bool ischeck) {
  // Remembered so that obstacles made by a later fill start with the same setting; the loop
  // reaches just those listed now.
  _isCheckCollider = ischeck;
  for (const auto& obstacle : listGenModel) obstacle->SetCheckCollier(ischeck);
}

void RoadModel::ConfigSoundForDecord() {
  // Brings effects already made into line after the sound setting changes; new ones get it in
  // InitPrefab.
  for (const auto& effect : listGenDecord) effect->ConfigSoundDecord();
}

}  // namespace lumora
