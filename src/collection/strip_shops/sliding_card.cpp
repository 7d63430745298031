/*
 * Moves and fades cards with pairs of tweens, one for x and one for alpha. A card enters at x =
 * 300, rests at 0 and leaves towards -105. Enter and Leave only start the tweens and return, while
 * PlayIn and PlayOut are routines that also wait.
 */
#include "collection/strip_shops/sliding_card.h"

#include "core/ui/widgets/slide.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"

namespace lumora {
namespace {

constexpr float kEntryX = 300, kExitX = -105;
constexpr float kInSeconds = 0.75f, kOutSeconds = 0.5f;
constexpr float kPlayInDelay = 0.2f, kPlayInSettleSeconds = 1;

}  // namespace

Ref<UiRect> SlidingCard::rect() const { return object()->Get<UiRect>(); }
Ref<CanvasGroup> SlidingCard::fade() const { return object()->Get<CanvasGroup>(); }

void SlidingCard::Leave(float seconds) {
  Refade(fade(), 0, seconds).RealTime();
  SlideX(rect(), kExitX, seconds, Ease::OutQuad).RealTime();
}

void SlidingCard::LeaveAtOnce() {
  // Running tweens must end first, or they would go on writing alpha and x over the values set
  // below.
  tween::Kill(fade());
  tween::Kill(rect());
  fade()->alpha = 0;
  rect()->SetAnchoredX(kExitX);
  object()->SetActive(false);
}

Tween SlidingCard::Enter() {
  object()->SetActive(true);
  object()->SetAsLastSibling();
  fade()->alpha = 0;
  rect()->SetAnchoredX(kEntryX);
  Refade(fade(), 1, kInSeconds, Ease::OutQuart).RealTime();
  // The slide is returned so that a caller can follow the end of the entrance.
  return SlideX(rect(), 0, kInSeconds, Ease::OutQuart).RealTime();
}

Routine SlidingCard::PlayIn(Ref<UiRect> rect, Ref<CanvasGroup> canvas, float fromX) {
  co_await RealSeconds(kPlayInDelay);
  rect->object()->SetActive(true);
  canvas->alpha = 0;
  rect->SetAnchoredX(fromX);
  SlideX(rect, 0, kInSeconds, Ease::OutQuart).RealTime();
  Refade(canvas, 1, kInSeconds).RealTime();
  // This outlasts the 0.75 s slide by 0.25 s, so the whole routine takes 1.2 s with its delay.
  co_await RealSeconds(kPlayInSettleSeconds);
}

Routine SlidingCard::PlayOut(Ref<UiRect> rect, Ref<CanvasGroup> canvas, float toX) {
  SlideX(rect, toX, kOutSeconds, Ease::OutQuart).RealTime();
  Refade(canvas, 0, kOutSeconds).RealTime();
  // The wait equals the tween time, so the object is switched off only once it has faded.
  co_await RealSeconds(kOutSeconds);
  rect->object()->SetActive(false);
}

}  // namespace lumora
