// Courses that grow as they are run: endless mode and the treasure hunt.
#include "core/data_center.h"
#include "core/game_manager_conrol.h"
#include "core/game_mode.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "runner/main_character.h"
#include "track/segments/diff_seg_manager.h"
#include "track/segments/diff_seg_params.h"
#include "track/segments/seg_coin_params.h"
#include "track/segments/segment_manager.h"
#include "track/theme/theme_change_manager.h"

namespace lumora {
namespace {

using Difficulty = SaveGame::TypeDifficult;

constexpr int kRoadsBeforeDesign = 2;  // the begin road and the connector
constexpr int kFirstCoinRoadIndex = 4;
constexpr float kReviveSetBack = 2;

int RoadsSkippedByHeadStart() {
  const int level =
      Player()._listPowerUp.at(int(SaveGame::PowerUp::enumPowerUp::Head_Start))._level;
  return GameDesign::Instance()._FileLumora_Shop._SheetHead_Start.Clamped(level).road_pass;
}

}  // namespace

void SegmentManager::SpawnEndless(bool isSpecialEvent) {
  Clear();
  if (!endLessPathLoaded) {
    DiffSegManager& assets = DiffSegManager::Instance();
    _segFirst = assets.getParams(_segFirstPath, true);
    _segCoin = assets.getCoinParams(_segCoinPath, true);
    _segRun = assets.getParams(_segRunPath, true);
    LUMORA_ASSERT(_segFirst && _segCoin && _segRun);
    endLessPathLoaded = true;
  }
  AddFirstSegment(isSpecialEvent);
  _maxRoadEvent = GetMaxRoadDesign();
  _currentIndexSpawn_1 = _currentIndexSpawn_Head = 0;
  _currentIndexSegment = _currentIndexRoadTake = 0;
  InitNewSegment();
  _dictSpawedChangeTheme.clear();
  // The world comes first, so that each piece is dressed once and for the right one.
  GameManagerConrol::Instance->ChangeTheme(Player().CurrentTheme(), false);

  PlaceFirst(roadBegin, Counting::Counted);
  int ahead = CachedRoadSpawn;
  if (DataCenter::Instance().IsHeadStartOn) {
    SpawnHeadStart();
    --ahead;
  } else {
    const Ref<RoadModel> first = GetCurrentSegmentConfig().GetNextSpawnRoad(false);
    SpawnConnector(first ? first->_roadWidthHead : Width::X_20);
  }
  for (int i = 1; i < ahead; ++i) SpawnNextRoad(Timing::Now);
}

void SegmentManager::AddFirstSegment(bool isEventMode) {
  _listSegment.clear();
  const std::vector<Ref<RoadModel>>& connectors = _segFirst->_listSeg.at(0)._listRoadTake;
  _roadFirstX10 = connectors.at(0);
  _roadFirstX15 = connectors.at(1);
  _roadFirstX20 = connectors.at(2);
  switch (isEventMode ? Difficulty::SpecialEvent : Player()._typeCurrentPlay) {
    case Difficulty::Normal:
      AddSegment(*_segRun, _segRun->_startNormal);
      break;
    case Difficulty::Hard:
      AddSegment(*_segRun, _segRun->_startHard);
      break;
    case Difficulty::Insane:
      AddSegment(*_segRun, _segRun->_startInsane);
      break;
    case Difficulty::SpecialEvent:
      AddSegment(*SegSpecialEvent(), 0);
      break;
  }
  CachedRoadSpawn = oldCached;
}

void SegmentManager::AddSegment(DiffSegParams& source, int from) {
  for (int index = from; index < int(source._listSeg.size()); ++index) {
    _listSegment.push_back(&source._listSeg.at(index));
    _listSegment.back()->_indexArea = index;
  }
}

int SegmentManager::GetMaxRoadDesign() const {
  int roads = kRoadsBeforeDesign;
  for (const SegConfig* segment : _listSegment) roads += segment->RoadTake;
  return roads;
}

void SegmentManager::InitNewSegment() { GetCurrentSegmentConfig().Init(); }

// The last segment starts over whenever it is used up.
Ref<RoadModel> SegmentManager::GetNextRoadInit() {
  const int last = int(_listSegment.size()) - 1;
  Ref<RoadModel> road = GetCurrentSegmentConfig().GetNextSpawnRoad(true);
  for (bool more = true; !road && more; more = _currentIndexSegment < last) {
    _currentIndexSegment = std::min(_currentIndexSegment + 1, last);
    InitNewSegment();
    road = GetCurrentSegmentConfig().GetNextSpawnRoad(true);
  }
  return road;
}

Ref<RoadModel> SegmentManager::GetRoadPass(int numpas) {
  Ref<RoadModel> road;
  for (int i = 0; i <= numpas; ++i, ++_currentIndexSpawn_Head) road = GetNextRoadInit();
  return road;
}

void SegmentManager::SpawnHeadStart() {
  const WorldMap world = SaveGame::GetCurrentWorldPlay();
  const Ref<RoadModel> sprint = _isSpecialEvent           ? _roadHeadStartJungle
                                : world == WorldMap::Mars ? _roadHeadStartMar
                                : world == WorldMap::Ice  ? _roadHeadStartIce
                                                          : nullptr;
  if (sprint) PlaceNext(sprint, Counting::Counted);
  const Ref<RoadModel> first = GetRoadPass(RoadsSkippedByHeadStart());
  SpawnConnector(first->_roadWidthHead);
  PlaceNext(first, Counting::Counted);
}

void SegmentManager::SpawnConnector(Width head) {
  PlaceNext(ByWidth(head, _roadFirstX10, _roadFirstX15, _roadFirstX20), Counting::Counted);
}

void SegmentManager::SpawnNextRoad(Timing timing) {
  if (_hadSpawnEndSpecial) return;

  const bool coinRoadDue = !_isSpecialEvent && Player()._typeCurrentPlay != Difficulty::Normal &&
                           _currentIndexSpawn_1 >= kFirstCoinRoadIndex &&
                           _currentIndexSpawn_1 % 2 == 1;
  Ref<RoadModel> road =
      coinRoadDue ? _segCoin->_listRoadCoin.at(ByWidth(_lastWidthRoadTail, 0, 1, 2)).GetRoadCoin()
                  : GetCurrentSegmentConfig().GetNextSpawnRoad(true);
  if (!road) {
    _hadSpawnEndSpecial = _isSpecialEvent && _currentIndexSegment == int(_listSegment.size()) - 1;
    road = _hadSpawnEndSpecial ? _roadEndSpecial : GetNextRoadInit();
  }

  const Object& end = *_lastRoadSpawn->_endMarkerDesignTF;
  CheckAndSpawnRoad(timing, road, end.position(), end.eulerAngles(), Counting::Shared,
                    [this](bool) { CheckAndSpawnRoadChangeTheme(); });
}

void SegmentManager::SpawnNewRoad() {
  if (InLevelMode() || !Player().FinishTutorialLevel) return;
  SpawnNextRoad(Timing::Deferred);

  const int window = CachedRoadSpawn + _limitDestroy + int(_dictSpawedChangeTheme.size());
  for (VarriableOfList& entry : _listPool) {
    ++entry._num;
    if (entry._isActive && _currentIndexSpawn_1 - entry._roadModel->_indexSpawn_1 > window) {
      ReturnContents(*entry._roadModel);
      Park(entry);
    }
  }
  if (int(_listPool.size()) >= window) DestroyParked();
}

void SegmentManager::CheckAndSpawnRoadChangeTheme() {
  ThemeChangeManager& themes = ThemeChangeManager::Instance();
  if (!themes.isEnableChangeTheme() || !InEndlessMode() || _isSpecialEvent) return;
  const WorldMap target = themes.GetNextMap();
  if (_dictSpawedChangeTheme.contains(target)) return;

  const Ref<RoadModel> gate = ByWidth(_lastRoadSpawn->_roadWidthTail, _roadChangeTheme,
                                      _roadChangeTheme_X1_5, _roadChangeTheme_X2);
  _dictSpawedChangeTheme[target] = PlaceNext(gate, Counting::Counted);
  ReloadGateEffect(target);
}

void SegmentManager::SetReviveEndless() {
  Ref<RoadModel>& diedOn = MainCharacter::_this->CurrentRoad;
  if (!diedOn) diedOn = _roadRevive_X2;
  _currentIndexSegment = diedOn->_levelSegment;
  _currentIndexRoadTake = diedOn->_currentIndexRoadTake;
  _currentIndexSpawn_1 = diedOn->_indexSpawn_1 - 1;
  _currentIndexSpawn_Head = diedOn->_indexSpawn_Head - 1;
  GetCurrentSegmentConfig()._currentIndex = _currentIndexRoadTake;

  const Ref<RoadModel> next = GetNextRoadInit();
  const int nextSegment = std::exchange(_currentIndexSegment, diedOn->_levelSegment);
  PlaceReviveRoad(*next, Counting::Counted);
  object()->SetPosition(object()->position() - object()->forward() * kReviveSetBack);

  _currentIndexSegment = nextSegment;
  PlaceNext(next, Counting::Counted);
  for (int i = 2; i < CachedRoadSpawn; ++i) SpawnNextRoad(Timing::Now);
}

}  // namespace lumora
