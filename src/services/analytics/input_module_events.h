// Lets anyone hear of each event that the UI delivers to a control, after the control has.
#pragma once

#include <array>

#include "core/singleton.h"
#include "engine/ui/pointer_dispatch.h"

namespace lumora {

class InputModuleEvents : public Singleton<InputModuleEvents> {
 public:
  // Raised once for each handler on the target.
  using InputEventHandler = Signal<Ref<Object>, const PointerEvent&>;

  InputModuleEvents() { RegisterAllEvent(); }

  void ClearAll();
  void OnEventDispatch(Ref<Object> target, const PointerEvent& eventData, UiEvent kind);

  InputEventHandler PointerEnterEvent;
  InputEventHandler PointerExitEvent;
  InputEventHandler PointerDownEvent;
  InputEventHandler PointerUpEvent;
  InputEventHandler PointerClickEvent;
  InputEventHandler SubmitEvent;
  InputEventHandler CancelEvent;
  InputEventHandler InitializePotentialDragEvent;
  InputEventHandler BeginDragEvent;
  InputEventHandler DragEvent;
  InputEventHandler EndDragEvent;
  InputEventHandler DropEvent;
  InputEventHandler SelectEvent;
  InputEventHandler UpdateSelectedEvent;
  InputEventHandler DeselectEvent;
  InputEventHandler MoveEvent;
  InputEventHandler ScrollEvent;

 private:
  void RegisterAllEvent();
  // In the order of UiEvent.
  std::array<InputEventHandler*, size_t(UiEvent::Scroll) + 1> Lists();
};

}  // namespace lumora
