// The HUD of the treasure hunt. The bar is more than a picture: checkpoints and chests are won when
// its point passes them.
#include "core/data_center.h"
#include "core/time_manager.h"
#include "data/design/game_design.h"
#include "engine/base/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "runner/main_character.h"
#include "screens/hud/ui_window_in_game.h"
#include "services/audio/character_sound_play.h"
#include "track/segments/segment_manager.h"

namespace lumora {
namespace {

constexpr float kPointMoveSeconds = 4, kPointFinishSeconds = 1.5f, kChestEffectSeconds = 4;

// Turns a share of the course into a local x on the bar: 0 gives -WeeklyStartPoint and 1 gives the
// full width less WeeklyStartPoint. Chests, boxes and the point all go through it, so their x
// values can be compared directly.
float BarX(float fraction) {
  return fraction * UIWindowInGame::WeeklyDistanceWide - UIWindowInGame::WeeklyStartPoint;
}

void PlaceAt(Object& object, float x) { object.SetLocalPosition({x, object.localPosition().y, 0}); }

}  // namespace

void UIWindowInGame::FindHuntBar() {
  huntBar_ = At("Top/HudMapDetails/WeeklyGame");
  const Ref<Object> bar = huntBar_->At("TopHud/Bar");
  huntPoint_ = bar->At("Point");
  // The objects are numbered from 1 and the array from 0, so Chest_1 is `chests_[0]`.
  for (size_t i = 0; i < chests_.size(); ++i) {
    chests_[i] = bar->At(Format("Chest_{0}", i + 1));
    chestEffects_[i] = chests_[i]->At("Chest_Effect");
  }
  for (size_t i = 0; i < checkPoints_.size(); ++i) {
    const Ref<Object> slot = bar->At(Format("Box_{0}", i + 1));
    checkPoints_[i] = {slot, slot->At<Image>("Box_Image"), slot->At("Box_Effect")};
  }
}

void UIWindowInGame::EnableWeeklyGameWindow() {
  DataCenter& run = DataCenter::Instance();
  const auto& hunt = GameDesign::Instance()._FileLumora_WeeklyTreasureHunt;
  huntBar_->SetActive(true);
  for (const Ref<Object>& effect : chestEffects_) effect->SetActive(false);

  _THPosXForChest1 = BarX(hunt._SheetParameter[0].distance_percent / 100.f);
  _THPosXForChest2 = BarX(hunt._SheetParameter[1].distance_percent / 100.f);
  PlaceAt(*chests_[0], _THPosXForChest1);
  PlaceAt(*chests_[1], _THPosXForChest2);

  // Stops at the first box without a row in the sheet. The position is kept on the blackboard
  // beside `collected`, where UpdateCheckPoints reads both.
  for (int i = 0; i < std::ssize(checkPoints_) && hunt._SheetParameter_Smallchest.Has(i); ++i) {
    const CheckPoint& slot = checkPoints_[i];
    DataCenter::THCheckPointData& data = run._ArrayCheckPointData[i];
    data.posX = BarX(hunt._SheetParameter_Smallchest[i].distance_percent / 100.f);
    slot.transform->SetActive(true);
    PlaceAt(*slot.transform, data.posX);
    // Sized for the dot ahead, as one reached during the run keeps that size too.
    slot._PointImage->sprite = _THCheckPointSprite;
    slot._PointImage->SetNativeSize();
    if (data.collected) slot._PointImage->sprite = _THOverCheckPointSprite;
  }

  // After a revive the point starts where the runner has got to.
  isTHFinish = false;
  // Set before SetTHCurrentRoad, which divides by it.
  _THMaxRoad = SegmentManager::_this->_maxRoadEvent;
  // OnTHEnd leaves the index at -1, which counts as 0 here.
  SetTHCurrentRoad(std::max(run.THRoadIndex(), 0));
  _THOldPercent = _THCurrentPercent;
  PlaceAt(*huntPoint_, BarX(_THCurrentPercent));
}

void UIWindowInGame::SetTHCurrentRoad(int road) {
  tween::Kill(huntPoint_);
  _THCurrentRoad = road;
  _THCurrentPercent = std::min(float(road) / std::max(_THMaxRoad, 1), 1.f);
}

// One a frame, so that those passed in one move light up in order.
void UIWindowInGame::UpdateCheckPoints() {
  if (isTHFinish || _THCurrentPercent >= 1) return;
  for (size_t i = 0; i < checkPoints_.size(); ++i) {
    DataCenter::THCheckPointData& data = DataCenter::Instance()._ArrayCheckPointData[i];
    // Measured by where the point is drawn, not by the road reached, so a box lights up when the
    // point gets to it.
    if (data.collected || data.posX > huntPoint_->localPosition().x) continue;
    data.collected = true;
    checkPoints_[i]._PointImage->sprite = _THOverCheckPointSprite;
    return;
  }
}

void UIWindowInGame::OnChangeTHRoadIndex() {
  const int road = DataCenter::Instance().THRoadIndex();
  // The road only goes forward, so the -1 set by OnTHEnd is ignored here, as is any change after
  // the bar has reached its end.
  if (road <= _THCurrentRoad || _THCurrentPercent >= 1) return;
  SetTHCurrentRoad(road);

  // Where the point stands now, before the new move. The chests below are tested against this, so
  // a chest that the new move will pass is won at a later change of road.
  const float x = huntPoint_->localPosition().x;
  if (_THCurrentPercent > _THOldPercent) {
    _THOldPercent = _THCurrentPercent;
    if (const float target = BarX(_THCurrentPercent); target > x) {
      TimeManager::Instance().StartCoroutine(PlayTHToPercent(target, kPointMoveSeconds));
    }
  }

  const Ref<MainCharacter> runner = MainCharacter::_this;
  // The second chest is considered only once the first is won, and one call opens at most one. A
  // point already beyond both wins the second at the next change of road.
  if (!runner->_pasNo) {
    if (x >= _THPosXForChest1) ActiveChest(1);
  } else if (!runner->_pasHa && x >= _THPosXForChest2) {
    ActiveChest(2);
  }
}

Routine UIWindowInGame::PlayTHToPercent(float target, float time) {
  tween::MoveLocalX(huntPoint_, target, time);
  co_await Seconds(time);
}

// Takes 1 or 2. The flag on the runner is set at once, which keeps OnChangeTHRoadIndex from
// opening the same chest again.
void UIWindowInGame::ActiveChest(int index) {
  (index == 1 ? MainCharacter::_this->_pasNo : MainCharacter::_this->_pasHa) = true;
  CharacterSoundPlay::Instance().PlaySoundNewHighScore();
  TimeManager::Instance().StartCoroutine(PlayTHOpenChest(index));
}

Routine UIWindowInGame::PlayTHOpenChest(int index) {
  const Ref<Object> effect = chestEffects_[index - 1];
  effect->SetActive(true);
  co_await Seconds(kChestEffectSeconds);
  effect->SetActive(false);
}

void UIWindowInGame::OnTHEnd() {
  DataCenter::Instance().SetTHRoadIndex(-1);
  // Stops UpdateCheckPoints, so the boxes passed on the closing slide do not light up.
  isTHFinish = true;
  // Ends the move under way, or two tweens would pull the point to different places.
  tween::Kill(huntPoint_);
  tween::MoveLocalX(huntPoint_, WeeklyEndPoint, kPointFinishSeconds);
  CharacterSoundPlay::Instance().PlaySoundNewHighScore();
}

}  // namespace lumora
