/*
 * Turns three events into one kind of flash: a fade to white, a hold and a fade back. Each handler
 * works out the three times and passes them to Flash, which starts the Fade routine. The white
 * screen's active state marks a flash under way, so Fade must switch it off at the end or no other
 * could start. Without a canvas group the events are still heard, but nothing is shown.
 */
#include "track/effects/effect_white_flash.h"

#include "core/event_system_service_static.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"

namespace lumora {
namespace {

constexpr float kHoldShare = 0.5f;
constexpr float kThemeHoldSeconds = 0.2f, kThemeFadeOutShare = 1.5f;

}  // namespace

LUMORA_COMPONENT(EffectWhiteFlash);

void EffectWhiteFlash::Describe(Fields& f) {
  f("WhiteScreen_CanvasGroup", WhiteScreen_CanvasGroup);
}

// Adding and removing go through this one list, so every listener added in Awake is also removed
// in OnDestroy.
template <class Operation>
void EffectWhiteFlash::ForEachListener(Operation operation) {
  using Self = EffectWhiteFlash;
  operation(object(), EVENT_NAME::EFFECT_WHITE_SCREEN_DEFAULT, {this, &Self::EffectWhiteScreen});
  operation(object(), EVENT_NAME::EFFECT_WHITE_SCREEN_CUSTOM,
            {this, &Self::EffectWhiteScreenCustom});
  operation(object(), EVENT_NAME::EFFECT_WHITE_SCREEN_CHANGE_THEME,
            {this, &Self::EffectWhiteScreen_ChangeTheme});
}

void EffectWhiteFlash::Awake() {
  ForEachListener(EventSystemServiceStatic::AddListener);
  if (!WhiteScreen_CanvasGroup) return;
  WhiteScreen_CanvasGroup->alpha = 0;
  // Nothing here turns these on again, so the screen lets touches through even at full white.
  WhiteScreen_CanvasGroup->interactable = WhiteScreen_CanvasGroup->blocksTouches = false;
  WhiteScreen_CanvasGroup->object()->SetActive(false);
}

void EffectWhiteFlash::OnDestroy() { ForEachListener(EventSystemServiceStatic::RemoveListener); }

void EffectWhiteFlash::EffectWhiteScreen(float timeFx) {
  log::Info("EffectWhiteScreen");
  // A timeFx of 0.4 gives 0.4 seconds in, 0.2 held and 0.4 out.
  Flash(timeFx, kHoldShare * timeFx, timeFx);
}

void EffectWhiteFlash::EffectWhiteScreenCustom(float timeBegin, float timeDelay, float timeEnd) {
  log::Info("EffectWhiteScreenCustom");
  Flash(timeBegin, timeDelay, timeEnd);
}

void EffectWhiteFlash::EffectWhiteScreen_ChangeTheme(float timeFx) {
  log::Info("EffectWhiteScreen_ChangeTheme");
  // The hold does not grow with timeFx: 0.4 gives 0.4 seconds in, 0.2 held and 0.6 out.
  Flash(timeFx, kThemeHoldSeconds, kThemeFadeOutShare * timeFx);
}

void EffectWhiteFlash::Flash(float fadeIn, float hold, float fadeOut) {
  if (!WhiteScreen_CanvasGroup) return;
  // The kill comes before the check so that it also reaches a flash under way. During the fade in
  // it jumps to full white; during the hold or the fade out it ends the flash, since the hold is
  // only the second fade's delay.
  tween::Kill(WhiteScreen_CanvasGroup);
  if (WhiteScreen_CanvasGroup->object()->activeSelf()) return;
  WhiteScreen_CanvasGroup->object()->SetActive(true);
  RunRoutine(WhiteScreen_CanvasGroup, Fade(fadeIn, hold, fadeOut));
}

// A fade that is cut short jumps to its goal and the flash goes on, so the screen never stays
// white.
Routine EffectWhiteFlash::Fade(float fadeIn, float hold, float fadeOut) {
  const Ref<CanvasGroup> screen = WhiteScreen_CanvasGroup;
  // Real time keeps the flash moving while game time is slowed or stopped.
  co_await tween::Fade(screen, 1, fadeIn, Ease::Linear).RealTime();
  screen->alpha = 1;
  co_await tween::Fade(screen, 0, fadeOut, Ease::Linear).RealTime().Delay(hold);
  screen->alpha = 0;
  screen->object()->SetActive(false);
}

}  // namespace lumora
