/*
 * Moves a marker along a track as the road covered grows, and opens chests and small boxes as the
 * marker reaches them. UpdateEvent sets where the marker is heading, but openings go by where it
 * is: Update checks the boxes, while the chests are checked on each new road value and again on
 * arrival. Each opening changes a picture, plays a sound and runs a routine for the sparkle, and
 * the main character holds the record of what was opened. Init has to come first in a new hunt,
 * since it places the chests and boxes.
 */
#include "screens/banners/effect_special_event.h"

#include <algorithm>

#include "data/design/game_design.h"
#include "engine/scene/fields.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "runner/main_character.h"
#include "services/audio/character_sound_play.h"

namespace lumora {
namespace {

// Numbered from 1; the arrays of pictures and sparkles are indexed with the number less 1.
constexpr int kNormalChest = 1, kHardChest = 2, kLastChest = 3;
constexpr float kChestScale = 1.7f;
constexpr float kChestSparkleSeconds = 4;
constexpr float kBoxSparkleSeconds = 2;
constexpr float kFollowSeconds = 0.5f;
constexpr float kFinishSeconds = 1.5f;

void PlaceAt(const Component& part, float x) {
  part.object()->SetLocalPosition({x, part.object()->localPosition().y, 0});
}

void ShowNative(Image& image, Asset<Sprite> sprite) {
  image.sprite = std::move(sprite);
  image.SetNativeSize();
}

}  // namespace

LUMORA_COMPONENT(EffectSpecialEvent);

void EffectSpecialEvent::BoxSmall::Describe(Fields& f) {
  f("_box", _box)("_icon", _icon)("_par", _par)("_collected", _collected)("_pos", _pos);
}

void EffectSpecialEvent::Describe(Fields& f) {
  EffectInstant::Describe(f);
  f("_point", _point)("_base_1", _base_1)("_base_2", _base_2)("_base_3", _base_3);
  f("_par_1", _par_1)("_par_2", _par_2)("_par_3", _par_3)("_listBoxSmall", _listBoxSmall);
  f("_lock", _lock)("_active", _active)("_bcoinOff", _bcoinOff)("_bcoinOn", _bcoinOn);
  f("_wDistance", _wDistance)("_sPoint", _sPoint)("_wPoint", _wPoint);
  f("_bEnd", _bEnd)("_pEnd", _pEnd);
}

void EffectSpecialEvent::Init(int maxRoad) {
  SetSetValue();
  // A tween left running would drag the marker away from its starting place.
  tween::Kill(_point->object());
  PlaceAt(*_point, -_sPoint);
  _currentRoad = _debugProcess = 0;
  _maxRoad = maxRoad;
  _per = _oldPer = 0;

  const auto& hunt = GameDesign::Instance()._FileLumora_WeeklyTreasureHunt;
  _posNormal = TrackX(hunt._SheetParameter[0].distance_percent / 100.f);
  _posHard = TrackX(hunt._SheetParameter[1].distance_percent / 100.f);
  PlaceAt(*_base_1, _posNormal);
  PlaceAt(*_base_2, _posHard);
  for (Image* chest : {_base_1, _base_2, _base_3}) SetData(*chest, _lock);

  const auto& rows = hunt._SheetParameter_Smallchest;
  // Stops at the shorter of the two lists; boxes without a row are left as they are.
  for (int i = 0; i < std::ssize(_listBoxSmall) && rows.Has(i); ++i) {
    BoxSmall& box = _listBoxSmall[i];
    box._box->object()->SetActive(true);
    ShowNative(*box._icon, _bcoinOff);
    box._pos = TrackX(rows[i].distance_percent / 100.f);
    PlaceAt(*box._box, box._pos);
    box._collected = false;
  }
}

void EffectSpecialEvent::SetSetValue() {
  StopAllRoutines();
  // The routines would have put the sparkles out.
  HideChestParticles();
  for (const BoxSmall& box : _listBoxSmall) box._par->SetActive(false);
  _isPlayingEvent = true;
  // The routines stopped above would have cleared _playActiveChest, so it has to be cleared here.
  _isFinish = _playActiveChest = false;
}

void EffectSpecialEvent::UpdateEvent(int currentRoad) {
  // The road counts forwards: a value equal to or below the last one changes nothing.
  if (currentRoad <= _currentRoad || !IsFollowing()) return;
  _currentRoad = currentRoad;
  // A road of 250 out of 1000 gives 0.25. The result is capped at 1, and a _maxRoad of 0 is taken
  // as 1 to avoid dividing by zero.
  _per = std::min(float(currentRoad) / std::max(_maxRoad, 1), 1.f);
  _oldPer = std::max(_oldPer, _per);
  tween::Kill(_point->object());
  // The marker needs half a second to get there, so chests are checked on arrival too; the check
  // below still sees the place it is leaving.
  tween::MoveLocalX(_point->object(), TrackX(_per), kFollowSeconds).OnComplete([this] {
    if (!_playActiveChest) OpenReachedChest();
  });
  OpenReachedChest();
}

void EffectSpecialEvent::Update() {
  if (!_isPlayingEvent || !IsFollowing()) return;
  // Picks one box per call, the first uncollected one that the marker has reached; others wait for
  // later frames.
  const auto passed = std::ranges::find_if(_listBoxSmall, [x = MarkerX()](const BoxSmall& box) {
    return !box._collected && box._pos <= x;
  });
  if (passed == _listBoxSmall.end()) return;
  StartRoutine(PlayParticalBox(passed - _listBoxSmall.begin(), false));
}

// Opens one box per call, the first not yet collected, wherever the marker is.
void EffectSpecialEvent::UnlockAllStars() {
  const auto next = std::ranges::find(_listBoxSmall, false, &BoxSmall::_collected);
  if (next != _listBoxSmall.end())
    StartRoutine(PlayParticalBox(next - _listBoxSmall.begin(), true));
}

// The hard chest is considered only once the normal one is open, so a marker already past both
// opens the normal one first and the hard one on a later call.
void EffectSpecialEvent::OpenReachedChest() {
  const MainCharacter& runner = *MainCharacter::_this;
  if (!runner._pasNo) {
    if (MarkerX() >= _posNormal) ActiveChest(kNormalChest);
  } else if (!runner._pasHa && MarkerX() >= _posHard) {
    ActiveChest(kHardChest);
  }
}

void EffectSpecialEvent::ActiveChest(int chest) {
  // The last chest is opened by SetEndEvent instead.
  if (chest != kNormalChest && chest != kHardChest) return;
  _playActiveChest = true;
  (chest == kNormalChest ? MainCharacter::_this->_pasNo : MainCharacter::_this->_pasHa) = true;
  ShowOpened(chest);
}

void EffectSpecialEvent::SetEndEvent() {
  if (!object()->activeSelf()) return;
  _isFinish = true;
  _isPlayingEvent = false;
  _per = 1;
  // Recorded at once, before the marker has finished its run to the end.
  MainCharacter::_this->_pasIn = true;

  const auto arrive = [this] {
    ShowOpened(kLastChest);
    if (_point) PlaceAt(*_point, _bEnd);
  };
  // With no visible marker there is nothing to wait for, so the last chest opens immediately.
  if (!_point || !_point->object()->activeSelf()) return arrive();
  tween::Kill(_point->object());
  tween::MoveLocalX(_point->object(), _pEnd, kFinishSeconds).OnComplete(arrive);
}

void EffectSpecialEvent::ShowOpened(int chest) {
  // An object inactive in the hierarchy misses just the sparkle; the picture and the sound still
  // follow.
  if (object()->activeInHierarchy()) StartRoutine(PlayPartical(chest));
  SetData(*std::array{_base_1, _base_2, _base_3}[chest - 1], _active);
  CharacterSoundPlay::Instance().PlaySoundNewHighScore();
}

Routine EffectSpecialEvent::PlayPartical(int chest) {
  std::array{_par_1, _par_2, _par_3}[chest - 1]->SetActive(true);
  co_await Seconds(kChestSparkleSeconds);
  _playActiveChest = false;
  HideChestParticles();
}

Routine EffectSpecialEvent::PlayParticalBox(int index, bool instant) {
  // This reference is held across the wait below, so the list must not be resized while a box
  // sparkles.
  BoxSmall& box = _listBoxSmall[index];
  _playActiveChest = box._collected = true;
  ShowNative(*box._icon, _bcoinOn);
  box._par->SetActive(true);
  CharacterSoundPlay::Instance().PlaySoundNewHighScore();
  MainCharacter::_this->_numBigCoin = index + 1;

  Wait sparkle = instant ? NextFrame() : Seconds(kBoxSparkleSeconds);
  co_await sparkle;
  _playActiveChest = false;
  box._par->SetActive(false);
}

// The target is a local x position handed straight to the tween, not a fraction of the track.
Routine EffectSpecialEvent::PlayToPercent(float target, float time) {
  tween::MoveLocalX(_point->object(), target, time);
  co_await Seconds(time);
}

void EffectSpecialEvent::SetData(Image& image, Asset<Sprite> sprite) {
  ShowNative(image, std::move(sprite));
  UiRect& rect = *image.object()->Get<UiRect>();
  // The size was just reset to the sprite's own, so repeated calls do not multiply the scale.
  rect.SetSize(rect.size() * kChestScale);
}

void EffectSpecialEvent::HideChestParticles() {
  for (Object* particles : {_par_1, _par_2, _par_3}) particles->SetActive(false);
}

// While a tween runs this lags behind _per, so nothing opens before the marker visibly gets there.
float EffectSpecialEvent::MarkerX() const { return _point->object()->localPosition().x; }

}  // namespace lumora
