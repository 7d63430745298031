/*
 * Builds the course by placing road pieces end to end and keeps them in a pool for reuse.
 * CheckAndSpawnRoad takes a parked piece or has MakeRoad create one, and InitRoad gives it its
 * position and counters; PlaceLater does the same over several frames. The counters serve as keys
 * for what lies on a piece, so ReturnContents can give it back to the other pools before the piece
 * is parked. Clear takes all of this down, after which PlaceFirst must come before PlaceNext.
 */
#include "track/segments/segment_manager.h"

#include "core/game_mode.h"
#include "data/save/player_record.h"
#include "track/boss/weapon_pool.h"
#include "track/decor/auto_obstacle_config.h"
#include "track/hints/high_jump_hint_pool.h"
#include "track/pickups/coin_pool.h"
#include "track/pickups/map_items_pool.h"
#include "track/pickups/trophy_manager.h"
#include "track/segments/diff_seg_manager.h"
#include "track/segments/diff_seg_params.h"

namespace lumora {
namespace {

const Vec3 kParkingPlace{0, 0, -1000};

// Throws when the course cannot be loaded, so callers can use the result without a null check.
Asset<DiffSegParams> LoadOnce(Asset<DiffSegParams>& asset, const std::string& path) {
  if (!asset) asset = DiffSegManager::Instance().getParams(path, true);
  if (!asset) throw Fault(fmt::format("there is no course '{}'", path));
  return asset;
}

}  // namespace

LUMORA_COMPONENT(SegmentManager);

void SegmentManager::Describe(Fields& f) {
  f("roadBegin", roadBegin)("_roadEndSpecial", _roadEndSpecial);
  f("_roadRevive", _roadRevive)("_roadRevive_X1_5", _roadRevive_X1_5);
  f("_roadRevive_X2", _roadRevive_X2);
  f("_roadHeadStartMar", _roadHeadStartMar)("_roadHeadStartIce", _roadHeadStartIce);
  f("_roadHeadStartJungle", _roadHeadStartJungle);
  f("_roadFinishLevelMode", _roadFinishLevelMode);
  f("_roadFinishLevelMode_X1_5", _roadFinishLevelMode_X1_5);
  f("_roadFinishLevelMode_X2", _roadFinishLevelMode_X2);
  f("_roadChangeTheme", _roadChangeTheme)("_roadChangeTheme_X1_5", _roadChangeTheme_X1_5);
  f("_roadChangeTheme_X2", _roadChangeTheme_X2);
  f("_segTutorialPath", _segTutorialPath)("_segSpecialEventPath", _segSpecialEventPath);
  f("_segFirstPath", _segFirstPath)("_segCoinPath", _segCoinPath)("_segRunPath", _segRunPath);
  f("_autoObstacleConfig", _autoObstacleConfig)("_listLevelPackByTheme", _listLevelPackByTheme);
}

// The starting position is kept because Clear puts the object back there.
void SegmentManager::Awake() {
  _this = this;
  home_ = object()->position();
  _groundOnly = LayerBit("Ground");
  _obstacleOnly = LayerBit("Obstacle");
}

// This turns the hunt off, so whoever starts one must set `_isSpecialEvent` after this call.
void SegmentManager::Init() {
  _isSpecialEvent = _hadSpawnEndSpecial = false;
  SetRoadCachedForAndroid();
  _dictSpawedChangeTheme.clear();
}

void SegmentManager::SetRoadCachedForAndroid() {
  CachedRoadSpawn = oldCached = 4;
  _limitDestroy = 2;
}

void SegmentManager::SetRoadCachedForIOS() {
  CachedRoadSpawn = oldCached = 5;
  _limitDestroy = 3;
}

Asset<DiffSegParams> SegmentManager::SegTutorial() {
  return LoadOnce(_segTutorial, _segTutorialPath);
}

Asset<DiffSegParams> SegmentManager::SegSpecialEvent() {
  return LoadOnce(_segSpecialEvent, _segSpecialEventPath);
}

// Until the tutorial is finished, this is its first segment, whatever `_currentIndexSegment` says.
SegConfig& SegmentManager::GetCurrentSegmentConfig() {
  if (!Player().FinishTutorialLevel) return SegTutorial()->_listSeg.at(0);
  return *_listSegment.at(_currentIndexSegment);
}

// In level mode `index` is ignored and `_currentLevelSpawn` decides. That counts from 0, hence the
// 1 added in the message.
SegConfig& SegmentManager::GetSegment(int index) {
  if (!InLevelMode()) {
    return *_listSegment.at(index);
  }
  SegConfig* level = GetLevelSegConfig(_currentLevelSpawn);
  if (!level) throw Fault(fmt::format("level {} has no segment", _currentLevelSpawn + 1));
  return *level;
}

// A parked piece is placed at once under either timing. When one must be made and the timing is
// not Now, the result is empty and `_complete` is called from PlaceLater. A request that comes
// while `CompleteLoadRoad` is false is turned down with `_complete(false)`.
Ref<RoadModel> SegmentManager::CheckAndSpawnRoad(Timing timing, Ref<RoadModel> roadToSpawn,
                                                 Vec3 position, Vec3 eul, Counting counting,
                                                 std::function<void(bool)> _complete) {
  if (timing == Timing::Now) CompleteLoadRoad = true;
  if (!CompleteLoadRoad) {
    if (_complete) _complete(false);
    return {};
  }
  if (!roadToSpawn) {
    log::Error("roadtospawn null");
    return {};
  }

  ++_totalSpawned;
  // Pieces are matched by the name of their template, so templates need distinct names.
  const auto parked = std::ranges::find_if(_listPool, [&](const VarriableOfList& entry) {
    return !entry._isActive && entry.Type == roadToSpawn->object()->name;
  });
  Ref<RoadModel> piece;
  if (parked != _listPool.end()) {
    parked->_isActive = true;
    piece = parked->_roadModel;
  } else if (timing == Timing::Now) {
    piece = MakeRoad(roadToSpawn);
  } else {
    StartRoutine(PlaceLater(roadToSpawn, position, eul, std::move(_complete)));
    return {};
  }

  const bool inLevel = counting == Counting::LevelCounted;
  // `_currentIndex` has already moved past the road that was handed out, so after the first road
  // it is 1 and this gives 0.
  const int handedOut = inLevel ? 0 : GetCurrentSegmentConfig()._currentIndex - 1;
  // The piece takes the position recorded before it. If that was in the segment before, a revive
  // on this piece would skip most of its own segment.
  if (!inLevel) _currentIndexRoadTake = std::min(_currentIndexRoadTake, handedOut);
  InitRoad(*piece, position, eul);
  _lastRoadSpawn = piece;
  // InitRoad has read the counters by now, so they move on for the next piece. A Shared piece
  // leaves the key in place: if it took 5, the next piece takes 5 as well, and their contents are
  // given back together.
  if (counting != Counting::Shared) ++_currentIndexSpawn_1;
  if (counting != Counting::Shared || _isSpecialEvent) ++_currentIndexSpawn_Head;
  if (!inLevel) {
    _currentIndexRoadTake = handedOut;
    _lastWidthRoadTail = piece->_roadWidthTail;
  }
  if (_complete) _complete(true);
  piece->ReloadTheme();
  return piece;
}

// Spreads the cost over two frames, neither of them the one with the landing that asked for it.
Routine SegmentManager::PlaceLater(Ref<RoadModel> road, Vec3 position, Vec3 eul,
                                   std::function<void(bool)> _complete) {
  co_await NextFrame();
  const Ref<RoadModel> piece = MakeRoad(road);
  _currentIndexRoadTake = GetCurrentSegmentConfig()._currentIndex - 1;
  InitRoad(*piece, position, eul);

  // Until this wait is over `_lastRoadSpawn` is still the piece before, and so is the end that
  // PlaceNext would build on.
  co_await NextFrame();
  ++_currentIndexSpawn_1;
  ++_currentIndexSpawn_Head;
  _lastRoadSpawn = piece;
  _lastWidthRoadTail = piece->_roadWidthTail;
  piece->ReloadTheme();
  if (_complete) _complete(true);
}

Ref<RoadModel> SegmentManager::PlaceFirst(Ref<RoadModel> road, Counting counting) {
  return CheckAndSpawnRoad(Timing::Now, road, Vec3{0}, Vec3{0}, counting);
}

// Needs an earlier piece to join on to; the new one takes the position and the turn of its end
// marker.
Ref<RoadModel> SegmentManager::PlaceNext(Ref<RoadModel> road, Counting counting) {
  const Object& end = *_lastRoadSpawn->_endMarkerDesignTF;
  return CheckAndSpawnRoad(Timing::Now, road, end.position(), end.eulerAngles(), counting);
}

// FirstInit runs here once for each instance, not at reuse. The pool entry records the template's
// name, which is what CheckAndSpawnRoad searches for.
Ref<RoadModel> SegmentManager::MakeRoad(Ref<RoadModel> road) {
  const Ref<RoadModel> piece = Instantiate(road, kParkingPlace, Quat(), object());
  piece->FirstInit(_isCheckCollider);
  _listPool.push_back({piece, road->object()->name});
  return piece;
}

void SegmentManager::InitRoad(RoadModel& piece, Vec3 position, Vec3 eul) {
  piece.object()->SetPosition(position);
  // With a `_maxRoadEvent` of 20, a count of 25 gives 19 on an ordinary road, while the end road
  // gives 20 whatever the count.
  int head = _currentIndexSpawn_Head;
  // Head starts and revives put the count out, but a hunt is complete on its end road and only
  // there.
  if (_isSpecialEvent)
    head = _hadSpawnEndSpecial ? _maxRoadEvent : std::min(head, _maxRoadEvent - 1);
  piece.Init(_currentIndexSegment, _currentIndexSpawn_1, head, _currentIndexRoadTake, eul);
}

// The key is read from the piece, so this must come before the piece is placed again under a new
// one.
void SegmentManager::ReturnContents(const RoadModel& piece) {
  const int index = piece._indexSpawn_1;
  CoinPool::_this->DespawnByIndex(index);
  MapItemsPool::_this->DespawnByIndex(index);
  WeaponPool::_this->DespawnByIndex(index);
  TrophyManager::_this->Destroy(index);
  HighJumpHintPool::_this->DespawnByIndex(index);
}

void SegmentManager::Park(VarriableOfList& entry) {
  entry._isActive = false;
  entry._roadModel->object()->SetPosition(kParkingPlace);
  entry._roadModel->ResetToDefault();
}

void SegmentManager::DestroyParked() {
  // The predicate also destroys, which works because `std::erase_if` applies it exactly once to
  // each entry.
  std::erase_if(_listPool, [](const VarriableOfList& entry) {
    if (!entry._isActive) Destroy(entry._roadModel->object());
    return !entry._isActive;
  });
}

void SegmentManager::ClearAllSegments() {
  // A placement that is still under way would join a course that no longer exists.
  StopAllRoutines();
  // With 30 spawned and 6 pieces in the pool, 24 remain; the floor at 0 keeps the total from going
  // negative.
  _totalSpawned = std::max(0, _totalSpawned - int(_listPool.size()));
  for (VarriableOfList& entry : _listPool) {
    ReturnContents(*entry._roadModel);
    Park(entry);
  }
  // Every entry has just been parked, so this empties the pool.
  DestroyParked();
  _hadSpawnEndSpecial = false;
}

// Pieces go first, while the pools can still find their contents by key; the pools are reset after
// that. Dropping `_lastRoadSpawn` avoids a reference to a destroyed piece.
void SegmentManager::Clear() {
  ClearAllSegments();
  _totalSpawned = 0;
  _lastRoadSpawn = nullptr;
  CoinPool::_this->ResetPool();
  WeaponPool::_this->ResetPool();
  MapItemsPool::_this->ResetPool();
  HighJumpHintPool::_this->ResetPool();
  TrophyManager::_this->ReSpawn(false);
  object()->SetPosition(home_);
}

// Parked pieces are included, as in the other calls below that pass over the whole pool.
void SegmentManager::ReloadTheme() {
  for (const VarriableOfList& entry : _listPool) entry._roadModel->ReloadTheme();
}

void SegmentManager::ReloadGateEffect(WorldMap theme) {
  if (_listPool.empty()) log::Info("_listCurrentPooled is null or empty");
  for (const VarriableOfList& entry : _listPool) entry._roadModel->ReloadGateEffect(theme);
}

void SegmentManager::ConfigSoundForDecord() {
  for (const VarriableOfList& entry : _listPool) entry._roadModel->ConfigSoundForDecord();
}

void SegmentManager::SetObstacleCheckCollier(bool isCheck) {
  // Kept for pieces that MakeRoad creates later; the loop reaches those that exist now.
  _isCheckCollider = isCheck;
  for (const VarriableOfList& entry : _listPool) entry._roadModel->SetObstacleCheckCollier(isCheck);
}

}  // namespace lumora
