/*
 * SetStartTime begins a countdown, Update feeds it frame time through SetTimer, and Show copies
 * the resulting fill to each listed button. Completion ends the run but leaves canTouch false
 * until SetTouch is called.
 */
#include "core/ui/widgets/button_cool_down_manager.h"

#include "engine/ui/image.h"

namespace lumora {
namespace {

constexpr int kHeldDown = 2;  // In this state of holding, time runs three times as fast.

}  // namespace

LUMORA_COMPONENT(ButtonCoolDown);
LUMORA_COMPONENT(ButtonCoolDownManager);

void ButtonCoolDown::Describe(Fields& f) { f("_coolDown", _coolDown); }

void ButtonCoolDownManager::Describe(Fields& f) {
  f("_listButtonCoolDown", _listButtonCoolDown)("_disableCountDown", _disableCountDown);
}

void ButtonCoolDownManager::SetStartTime(float time, int fillMode) {
  _isStart = true;
  _timer = 0;
  _timeFill = time;
  _stateHold = 0;
  _fillMode = fillMode;
  canTouch = false;
  // Mode 0 starts empty; a positive mode is clamped to a full image.
  Show(fillMode);
}

void ButtonCoolDownManager::SetTimer(float delta) {
  _timer += delta;
  // Testing for completion first avoids dividing by a zero duration. After 1 s of 4, mode 0 shows
  // 0.25 and the others 0.75.
  const float ratio = IsComplete() ? 1 : Clamp01(_timer / _timeFill);
  Show(_fillMode == 0 ? ratio : 1 - ratio);
  if (IsComplete()) _isStart = false;
}

void ButtonCoolDownManager::Reset() {
  _stateHold = 0;
  _isStart = false;
}

void ButtonCoolDownManager::Update() {
  if (isPause || !_isStart || _disableCountDown) return;
  SetTimer(Time::delta());
  if (_stateHold == kHeldDown) SetTimer(2 * Time::delta());
}

void ButtonCoolDownManager::Show(float fill) {
  for (const auto& button : _listButtonCoolDown) button->_coolDown->fillAmount = Clamp01(fill);
}

}  // namespace lumora
