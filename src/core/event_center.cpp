#include "core/event_center.h"

#include <map>

namespace lumora {
namespace {

std::map<EventTypes, Signal<>>& EventsDic() {
  // Never destroyed: whatever is torn down as the process ends may still unregister.
  static auto* const eventsDic = new std::map<EventTypes, Signal<>>;
  return *eventsDic;
}

}  // namespace

void EventCenter::Register(EventTypes type, Owner owner, std::function<void()> action) {
  if (action) Listeners(type).Add(owner, std::move(action));
}

void EventCenter::UnRegisterAll(Owner owner) {
  for (auto& [type, listeners] : EventsDic()) listeners.RemoveAll(owner);
}

void EventCenter::BroadCast(EventTypes type) { Listeners(type)(); }

void EventCenter::Clear() { EventsDic().clear(); }

size_t EventCenter::ListenerCount(EventTypes type) { return Listeners(type).size(); }

Signal<>& EventCenter::Listeners(EventTypes type) { return EventsDic()[type]; }

}  // namespace lumora
