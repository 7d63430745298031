/*
 * Keeps one process-wide table from event name to an ordered list of records, each pairing a
 * target with a delegate, and runs dispatches over it. Adding appends a record unless an equal one
 * is listed. Both ways of dispatching share one loop and differ only in the test put to a record's
 * target. That loop walks a copy from the back, so a delegate may add or remove listeners while it
 * runs.
 */
#include "core/event_system_service_static.h"

#include <algorithm>
#include <map>

#include "engine/base/log.h"

namespace lumora {
namespace {

struct EventBatchStatic {
  // Equal means the same target, object and method, so one method added for two targets makes two
  // records.
  bool operator==(const EventBatchStatic&) const = default;

  Owner target;
  EventDelegate _delegate;
};

std::vector<EventBatchStatic>& Listeners(const std::string& eventName) {
  // Never destroyed: whatever is torn down as the process ends may still unregister.
  static auto* const eventBatchStaticDict =
      new std::map<std::string, std::vector<EventBatchStatic>>;
  // A name not seen before gets an empty list here, so no caller has to test for a missing key.
  return (*eventBatchStaticDict)[eventName];
}

bool IsListed(const std::string& eventName, const EventBatchStatic& record) {
  return std::ranges::count(Listeners(eventName), record) > 0;
}

// A listener may remove others, which then miss their turn.
void Call(const std::string& eventName, const EventArgs& args, auto accepts) {
  // The copy keeps the iterators valid when a delegate changes the live list. A listener added
  // meanwhile waits for the next dispatch.
  const std::vector<EventBatchStatic> snapshot = Listeners(eventName);
  for (auto record = snapshot.rbegin(); record != snapshot.rend(); ++record) {
    // Tested before each call, as an earlier delegate may have destroyed this object or removed
    // this record from the live list.
    if (record->_delegate.alive() && accepts(record->target) && IsListed(eventName, *record)) {
      Guarded([&] { record->_delegate(args); });
    }
  }
}

}  // namespace

void EventSystemServiceStatic::AddListener(Owner obj, const std::string& eventName,
                                           const EventDelegate& action) {
  if (IsListed(eventName, {obj, action})) {
    log::Info("Duplicate Add found event name {}", eventName);
    return;
  }
  Listeners(eventName).push_back({obj, action});
}

void EventSystemServiceStatic::RemoveListener(Owner obj, const std::string& eventName,
                                              const EventDelegate& action) {
  std::erase(Listeners(eventName), EventBatchStatic{obj, action});
}

void EventSystemServiceStatic::RemoveAll(const std::vector<std::string>& listKeys) {
  for (const std::string& eventName : listKeys) Listeners(eventName).clear();
}

void EventSystemServiceStatic::Dispatch(Owner obj, const std::string& eventName,
                                        const EventArgs& args) {
  // With an empty `obj` both tests coincide, and just the records without a target are called.
  Call(eventName, args, [obj](Owner target) { return target == Owner() || target == obj; });
}

void EventSystemServiceStatic::DispatchAll(const std::string& eventName, const EventArgs& args) {
  Call(eventName, args, [](Owner) { return true; });
}

}  // namespace lumora
