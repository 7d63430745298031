/*
 * Exercises three ways of passing news around: a broadcast by event type, a bus addressed by
 * target and event name, and a run value that announces its changes. Listeners count their calls
 * or write to a shared log, so both the number and the order of calls can be compared. The centres
 * are static, so the first two tests clear what they registered.
 */
#include <gtest/gtest.h>

#include "core/data_center.h"
#include "core/event_center.h"
#include "core/event_system_service_static.h"

namespace lumora {
namespace {

struct Listener : Tracked {
  void Count() { ++calls; }
  void CountAndLeave() {
    ++calls;
    // Leaves the list while the broadcast is still walking through it; the listeners behind it
    // must still be called.
    EventCenter::UnRegister(EventTypes::Clean, this, &Listener::CountAndLeave);
  }
  void Note(std::string* log, int number) { *log += name + std::to_string(number); }

  std::string name;
  int calls = 0;
};

TEST(EventCenter, EachRegistrationIsCalledAndRemovedByItself) {
  Listener listener;
  EventCenter::Register(EventTypes::Clean, &listener, &Listener::CountAndLeave);
  EventCenter::Register(EventTypes::Clean, &listener, &Listener::Count);
  EventCenter::Register(EventTypes::Clean, &listener, &Listener::Count);
  EventCenter::BroadCast(EventTypes::Clean);
  // One call from the listener that leaves and two from Count, which is registered twice.
  EXPECT_EQ(listener.calls, 3);
  EventCenter::UnRegister(EventTypes::Clean, &listener, &Listener::Count);
  EventCenter::BroadCast(EventTypes::Clean);
  // One UnRegister removes one of the two Count entries, so this broadcast adds a single call.
  EXPECT_EQ(listener.calls, 4);
  EventCenter::Clear();
  EventCenter::BroadCast(EventTypes::Clean);
  EXPECT_EQ(listener.calls, 4);
}

TEST(EventSystemServiceStatic, CallsTheTargetsListenersNewestFirst) {
  using Bus = EventSystemServiceStatic;
  Listener a, b, any;
  a.name = "a", b.name = "b", any.name = "*";
  // The target a is added twice with the same method, yet the log shows it once for each dispatch.
  for (Listener* target : {&a, &a, &b}) Bus::AddListener(target, "E", {target, &Listener::Note});
  Bus::AddListener(nullptr, "E", {&any, &Listener::Note});

  std::string log;
  Bus::Dispatch(&a, "E", {&log, 1});
  Bus::RemoveListener(&a, "E", {&a, &Listener::Note});
  Bus::DispatchAll("E", {&log, 2});
  Bus::RemoveAll({"E"});
  Bus::DispatchAll("E", {&log, 3});
  // The listener without a target was added last and so writes first. After a is removed, the
  // second dispatch reaches only it and b; after RemoveAll the third writes nothing.
  EXPECT_EQ(log, "*1a1*2b2");
}

TEST(DataCenter, TheCoinMultiplierOnlyRisesAndListenersSeeTheNewValue) {
  DataCenter& run = DataCenter::Instance();
  const Tracked owner;
  std::vector<float> seen;
  EventCenter::Register(EventTypes::CoinMulti, &owner, [&] { seen.push_back(run.MultiCoin()); });
  // Only the first 3 is announced, since 2 is lower and the second 3 changes nothing; the reset
  // then announces 1.
  for (const float value : {3, 2, 3}) run.SetMultiCoin(value);
  run.ResetMutilCoin();
  EXPECT_EQ(seen, (std::vector<float>{3, 1}));
}

}  // namespace
}  // namespace lumora
