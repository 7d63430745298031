/*
 * Passes each delivery of the UI on to the signal for its kind. The constructor subscribes once to
 * ui::onDelivered, and OnEventDispatch uses the kind as an index into Lists.
 */
#include "services/analytics/input_module_events.h"

namespace lumora {

// A kind added to UiEvent before Scroll needs its signal at the same place here. Otherwise later
// kinds reach the wrong signal, and the last entry is null.
auto InputModuleEvents::Lists() -> std::array<InputEventHandler*, size_t(UiEvent::Scroll) + 1> {
  return {
      &PointerEnterEvent, &PointerExitEvent,    &PointerDownEvent, &PointerUpEvent,
      &PointerClickEvent, &SubmitEvent,         &CancelEvent,      &InitializePotentialDragEvent,
      &BeginDragEvent,    &DragEvent,           &EndDragEvent,     &DropEvent,
      &SelectEvent,       &UpdateSelectedEvent, &DeselectEvent,    &MoveEvent,
      &ScrollEvent};
}

void InputModuleEvents::RegisterAllEvent() {
  ui::onDelivered.Add(this, [this](UiEvent kind, Ref<Object> target, const PointerEvent& event) {
    OnEventDispatch(target, event, kind);
  });
}

// Drops the listeners of the signals but not the subscription to the UI, so listeners added later
// still hear events.
void InputModuleEvents::ClearAll() {
  for (InputEventHandler* list : Lists()) list->Clear();
}

void InputModuleEvents::OnEventDispatch(Ref<Object> target, const PointerEvent& eventData,
                                        UiEvent kind) {
  const auto lists = Lists();
  if (size_t(kind) < lists.size()) (*lists[size_t(kind)])(target, eventData);
}

}  // namespace lumora
