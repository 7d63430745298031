// Levels, which are laid whole, and the rebuilding of a course for a revive.
#include "core/data_center.h"
#include "core/game_manager_conrol.h"
#include "core/game_mode.h"
#include "data/config/config_util.h"
#include "engine/physics/collider.h"
#include "runner/main_character.h"
#include "track/segments/diff_seg_params.h"
#include "track/segments/segment_manager.h"

namespace lumora {
namespace {

constexpr int kExtraLookAheadAfterRevive = 2;

void DisableEndCollider(const RoadModel& piece) {
  if (const auto box = piece._endMarkerDesignTF->Get<BoxCollider>()) box->SetEnabled(false);
}

Ref<Object> FinishLine(Ref<RoadModel> piece) {
  return piece ? piece->object()->FindDeep("EndSpecial") : nullptr;
}

}  // namespace

SegConfig* SegmentManager::GetLevelSegConfig(int levelIndex) {
  const auto level =
      LoadAsset<DiffSegParams>(fmt::format("DiffSeg/LevelBaseMode/LevelBase_{}", levelIndex + 1));
  return level && !level->_listSeg.empty() ? &level->_listSeg[0] : nullptr;
}

bool SegmentManager::SpawnLevel(int levelIndex) {
  Clear();
  _currentLevelSpawn = levelIndex;
  int packIndex = -1;
  const Asset<DiffSegParams> pack = ConfigUtil::GetLevelFromPack(levelIndex, packIndex);
  if (!pack || packIndex < 0 || packIndex >= int(pack->_listSeg.size())) {
    log::Error("Cant spawn level - lvl index {} - pack {} - packindex {} ", levelIndex,
               pack ? pack->name : "", packIndex);
    return false;
  }
  // The world comes first, so that each piece is dressed once and for the right one.
  GameManagerConrol::Instance->ChangeTheme(pack->_Theme, false);

  _currentIndexSegment = 0;
  PlaceFirst(roadBegin, Counting::LevelCounted);
  for (const auto& road : pack->_listSeg[packIndex]._listRoadTake) {
    SpawnNextRoadInLevelMode(road, false);
  }
  SpawnRoadFinishInLevelMode();
  log::Info("SpawnLevel: {}", levelIndex);
  InitPositionFinishMapMarker();
  return true;
}

bool SegmentManager::SpawnTutorial() {
  Clear();
  GameManagerConrol::Instance->ChangeTheme(SegTutorial()->_Theme, false);
  _currentIndexSegment = 0;
  PlaceFirst(roadBegin, Counting::LevelCounted);
  for (const auto& road : SegTutorial()->_listSeg.at(0)._listRoadTake) {
    SpawnNextRoadInLevelMode(road, false);
  }
  InitPositionFinishMapMarker();
  return true;
}

void SegmentManager::SpawnNextRoadInLevelMode(Ref<RoadModel> _roadToSpawn, bool isLastRoadInLevel) {
  if (isLastRoadInLevel) DisableEndCollider(*_lastRoadSpawn);
  PlaceNext(_roadToSpawn, Counting::LevelCounted);
  ++_currentIndexSegment;
}

void SegmentManager::SpawnRoadFinishInLevelMode() {
  SpawnNextRoadInLevelMode(ByWidth(_lastRoadSpawn->_roadWidthHead, _roadFinishLevelMode,
                                   _roadFinishLevelMode_X1_5, _roadFinishLevelMode_X2),
                           true);
}

void SegmentManager::InitPositionFinishMapMarker() {
  const Ref<Object> finish = FinishLine(_lastRoadSpawn);
  if (!finish) return;
  DataCenter::Instance().ReliveDistance = 0;
  finishMapMarker = finish->position();
  if (finishMapMarker != Vec3{0}) TotalMapDistance = finishMapMarker.z - object()->position().z;
  log::Info("InitPositionFinishMapMarker total: {}, last {}", TotalMapDistance, finishMapMarker.z);
}

void SegmentManager::SetRevive() {
  SetRoadCachedForAndroid();
  CachedRoadSpawn = oldCached + kExtraLookAheadAfterRevive;
  Guarded([this] {
    ClearAllSegments();
    _dictSpawedChangeTheme.clear();
    DataCenter::Instance().IsEnableSkipRoad = false;
    if (InLevelMode()) {
      SetReviveLevelBaseMode();
    } else {
      SetReviveEndless();
    }
    RevivePositionFinishMapMarker();
  });
}

void SegmentManager::SetReviveLevelBaseMode() {
  const Ref<RoadModel> diedOn = MainCharacter::_this->CurrentRoad;
  const int reached = diedOn ? diedOn->_levelSegment : 0;
  const std::vector<Ref<RoadModel>>& roads = GetSegment(0)._listRoadTake;
  const int first = std::min(reached, int(roads.size()) - 1);

  _currentIndexSegment = first;
  PlaceReviveRoad(*roads.at(first), Counting::LevelCounted)->_levelSegment = reached;
  for (size_t i = first; i < roads.size(); ++i) SpawnNextRoadInLevelMode(roads[i], false);
  SpawnRoadFinishInLevelMode();
}

Ref<RoadModel> SegmentManager::PlaceReviveRoad(const RoadModel& next, Counting counting) {
  const Ref<RoadModel> piece = PlaceFirst(
      ByWidth(next._roadWidthHead, _roadRevive, _roadRevive_X1_5, _roadRevive_X2), counting);
  ConfigRoadRevive(*piece, next);
  return piece;
}

void SegmentManager::ConfigRoadRevive(RoadModel& _roadRevive, const RoadModel& _nextRoadSpawn) {
  _roadRevive._SpeedMove = _nextRoadSpawn._SpeedMove;
  _roadRevive._ForceGravity = _nextRoadSpawn._ForceGravity;
  _roadRevive._ForceGravityShortJump = _nextRoadSpawn._ForceGravityShortJump;
}

void SegmentManager::RevivePositionFinishMapMarker() {
  const Ref<Object> finish = FinishLine(_lastRoadSpawn);
  if (!finish) return;
  const Vec3 at = finish->position();
  const float left = at != Vec3{0} ? at.z - object()->position().z : TotalMapDistance;
  DataCenter::Instance().ReliveDistance =
      std::clamp(TotalMapDistance - left, 0.f, TotalMapDistance);
}

}  // namespace lumora
