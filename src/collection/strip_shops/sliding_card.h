// A shop's detail card. The shop keeps two, so that one can leave while the other comes in.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace lumora {

class CanvasGroup;
class UiRect;

// Its object carries a UiRect and a CanvasGroup. It moves in real time.
class SlidingCard : public Behaviour {
 public:
  // Fades away to the left, but stays active.
  void Leave(float seconds);
  void LeaveAtOnce();
  // Shows it in front and brings it in from the right.
  Tween Enter();

  // The same for any rectangle, from or to that x.
  static Routine PlayIn(Ref<UiRect> rect, Ref<CanvasGroup> canvas, float fromX);
  static Routine PlayOut(Ref<UiRect> rect, Ref<CanvasGroup> canvas, float toX);

 private:
  Ref<UiRect> rect() const;
  Ref<CanvasGroup> fade() const;
};

// The first card that is shown, or the first that is hidden; empty when there is none.
template <class Card>
Ref<Card> FindCard(const std::vector<Ref<Card>>& cards, bool shown) {
  for (const Ref<Card>& card : cards) {
    if (card->object()->activeSelf() == shown) return card;
  }
  return {};
}

}  // namespace lumora
