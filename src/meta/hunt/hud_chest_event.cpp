/*
 * Slides a strip of chests in and out with a fade; Init first puts the locked sprites on, and
 * InEvent and OutEvent share one routine handle, so a new slide takes the place of the last.
 */
#include "meta/hunt/hud_chest_event.h"

#include "core/ui/widgets/slide.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace lumora {
namespace {

constexpr float kHiddenX = -120;
constexpr float kSlideSeconds = 0.5f;

}  // namespace

LUMORA_COMPONENT(HudChestEvent);
LUMORA_COMPONENT(ItemsLootInterface);

void HudChestEvent::Describe(Fields& f) {
  f("_rect", _rect)("_chest_1", _chest_1)("_chest_2", _chest_2)("_chest_3", _chest_3);
  f("_normalLock", _normalLock)("_hardLock", _hardLock)("_insaneLock", _insaneLock);
  f("_normalActive", _normalActive)("_hardActive", _hardActive)("_insaneActive", _insaneActive);
}

void HudChestEvent::Init() {
  _chest_1->sprite = _normalLock;
  _chest_2->sprite = _hardLock;
  _chest_3->sprite = _insaneLock;
  // The size comes from the sprite, so this has to follow the assignments.
  for (Image* chest : {_chest_1, _chest_2, _chest_3}) chest->SetNativeSize();
  InEvent();
}

void HudChestEvent::InEvent() {
  _rect->object()->SetActive(true);
  // A slide out that is still waiting would otherwise switch the strip off after it has come back.
  sliding_.Stop();
  sliding_ = StartRoutine(Slide(true));
}

void HudChestEvent::OutEvent() {
  if (!_rect->object()->activeSelf()) return;
  sliding_.Stop();
  sliding_ = StartRoutine(Slide(false));
}

Routine HudChestEvent::Slide(bool in) {
  const Ref<CanvasGroup> group = _rect->object()->Get<CanvasGroup>();
  group->alpha = 1;
  // The start is set outright: a slide out runs from 0 to -120 even if the slide in was cut short.
  _rect->SetAnchoredX(in ? kHiddenX : 0);
  Refade(group, in ? 1 : 0, kSlideSeconds, Ease::InOutQuad).RealTime();
  SlideX(_rect, in ? 0 : kHiddenX, kSlideSeconds, Ease::InOutQuad).RealTime();
  // Waits as long as the two tweens run, also in real time, so the strip is switched off only at
  // their end.
  co_await RealSeconds(kSlideSeconds);
  if (!in) _rect->object()->SetActive(false);
}

void ItemsLootInterface::Describe(Fields& f) { f("_avt", _avt)("_num", _num); }

}  // namespace lumora
