// Carries touches to the controls under them.
#pragma once

#include "engine/base/signal.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_handler.h"

namespace lumora {

// There is no keyboard focus, so Submit, Cancel, Drop and Move are never delivered.
enum class UiEvent {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  Submit,
  Cancel,
  InitializePotentialDrag,
  BeginDrag,
  Drag,
  EndDrag,
  Drop,
  Select,
  UpdateSelected,
  Deselect,
  Move,
  Scroll,
};

namespace ui {

// Raised after each delivery to a handler, with the handler's object.
inline Signal<UiEvent, Ref<Object>, const PointerEvent&> onDelivered;

// The topmost control or blocking graphic at a screen point.
Ref<Object> HitTest(Vec2 pixel);
// The object whose handlers would get a press there.
Ref<Object> PressTargetAt(Vec2 pixel);
// Whether any UI takes this touch. None takes a steering finger.
bool IsOverUi(const Touch& touch);

// The control pressed last; empty after a press on anything else.
Ref<Object> Selected();

// For the frame loop, after the input and before the game's turn.
void DispatchPointers();

}  // namespace ui
}  // namespace lumora
