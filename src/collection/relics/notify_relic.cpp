/*
 * Steps two badges that each hold one dated entry per relic type and show the number of entries.
 * Init adds or renews an entry and brings the badge in; UpdateRelicActive then moves it through
 * fade-in, pulse and fade-out, one step per call, so its pace follows the caller's frame rate.
 */
#include "collection/relics/notify_relic.h"

#include "collection/relics/notice_fade.h"
#include "engine/scene/fields.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace lumora {
namespace {

constexpr double kCountedSeconds = 1;
constexpr float kPulseStep = 0.015f, kPulseFloor = 0.2f;
constexpr float kZoomSeconds = 0.15f;
const Vec3 kZoomedScale{1.2f, 1.25f, 1};

}  // namespace

LUMORA_COMPONENT(NotifyEff);
LUMORA_COMPONENT(NotifyRelic);

void NotifyEff::ListRelicNotify::Update() {
  // Only marks the entry; the caller's loop is still walking the vector and erases afterwards.
  if ((NetTime::Now() - _timeWaite).TotalSeconds() > kCountedSeconds) expired = true;
}

void NotifyEff::Describe(Fields& f) { f("_textNumber", _textNumber)("_canvas", _canvas); }

void NotifyEff::Init(SaveGame::Relic::typeRelic type) {
  // A badge that is fading out comes back, or it would hide with a relic still in its count.
  if (_state != State::Shown) _state = State::FadingIn;
  _canvas->object()->SetActive(true);
  // Has to be asked before the removal below, which would make every relic look new.
  _hasZoom = !HasRelic(type);
  // Removing before adding keeps one entry per type with a fresh time, so a relic acting twice
  // counts as 1.
  RemoveRelic(type);
  _listRelic.push_back({._type = type});
}

bool NotifyEff::HasRelic(SaveGame::Relic::typeRelic type) const {
  return std::ranges::count(_listRelic, type, &ListRelicNotify::_type) > 0;
}

void NotifyEff::RemoveRelic(SaveGame::Relic::typeRelic type) {
  std::erase_if(_listRelic, [type](const ListRelicNotify& entry) { return entry._type == type; });
}

void NotifyEff::UpdateRelicActive() {
  switch (_state) {
    case State::Hidden:
      break;
    case State::FadingIn:
      if (notice_fade::In(_canvas->alpha)) _state = State::Shown;
      break;
    case State::Shown:
      notice_fade::Pulse(_canvas->alpha, falling_, kPulseStep, kPulseFloor);
      // Entries expire in this state alone, so one that ages past a second during the fade-in is
      // still counted until the badge is fully shown.
      for (ListRelicNotify& entry : _listRelic) entry.Update();
      std::erase_if(_listRelic, std::mem_fn(&ListRelicNotify::expired));
      if (_listRelic.empty()) _state = State::FadingOut;
      break;
    case State::FadingOut:
      if (notice_fade::Out(_canvas->alpha)) Hide();
      break;
  }
  _textNumber->text = std::to_string(_listRelic.size());
}

// Fade-in and pulse both clamp alpha to exactly 1, which is what ends the wait.
Routine NotifyEff::ZoomEffect() {
  while (_canvas->alpha < 1) co_await NextFrame();
  co_await tween::Scale(object(), kZoomedScale, kZoomSeconds);
  co_await tween::Scale(object(), Vec3(1), kZoomSeconds);
}

void NotifyEff::Hide() {
  _listRelic.clear();
  _canvas->alpha = 0;
  _canvas->object()->SetActive(false);
  _state = State::Hidden;
}

void NotifyRelic::Describe(Fields& f) {
  f("_notifyLeft", _notifyLeft)("_notifyRight", _notifyRight);
}

void NotifyRelic::OnStart() {
  _notifyLeft->Hide();
  _notifyRight->Hide();
}

void NotifyRelic::UpdateNotifyRelic() {
  _notifyLeft->UpdateRelicActive();
  _notifyRight->UpdateRelicActive();
}

}  // namespace lumora
