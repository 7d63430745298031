// A second event bus, keyed by name, whose events carry arguments and may address one target.
//
//   EventSystemServiceStatic::AddListener(this, EVENT_NAME::X, {this, &Flash::OnFlash});
//   EventSystemServiceStatic::DispatchAll(EVENT_NAME::X, {0.5f});
#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/ref.h"

namespace lumora {

struct EVENT_NAME {
  static constexpr char CALL_EVENT_ORIENTATION_CHANGE[] = "CALL_EVENT_ORIENTATION_CHANGE";
  static constexpr char ON_CHANGE_LEVEL_UI[] = "ON_CHANGE_LEVEL_UI";
  static constexpr char EFFECT_WHITE_SCREEN_DEFAULT[] = "EFFECT_WHITE_SCREEN_DEFAULT";
  static constexpr char EFFECT_WHITE_SCREEN_CHANGE_THEME[] = "EFFECT_WHITE_SCREEN_CHANGE_THEME";
  static constexpr char EFFECT_WHITE_SCREEN_CUSTOM[] = "EFFECT_WHITE_SCREEN_CUSTOM";
  static constexpr char DO_FADE_EVENT_CANVAS[] = "DO_FADE_EVENT_CANVAS";
  static constexpr char FREE_GIFT_CUT_DOWN_FOR_PREMIUM[] = "FREE_GIFT_CUT_DOWN_FOR_PREMIUM";
};

using EventArgs = std::vector<std::any>;

// A method bound to its object. Calling it with arguments of other types than it takes throws.
class EventDelegate {
 public:
  template <class T, class... Params>
  EventDelegate(T* object, void (T::*method)(Params...))
      : object_(object), method_(reinterpret_cast<const char*>(&method), sizeof method) {
    call_ = [object, method](const EventArgs& args) {
      Call(object, method, args, std::index_sequence_for<Params...>());
    };
  }

  bool alive() const { return object_.alive(); }
  void operator()(const EventArgs& args) const { call_(args); }
  bool operator==(const EventDelegate& other) const {
    return object_ == other.object_ && method_ == other.method_;
  }

 private:
  template <class T, class... Params, size_t... I>
  static void Call(T* object, void (T::*method)(Params...), const EventArgs& args,
                   std::index_sequence<I...>) {
    (object->*method)(std::any_cast<Params>(args.at(I))...);
  }

  Owner object_;
  std::string method_;  // The bytes of the method pointer, to compare those of any type.
  std::function<void(const EventArgs&)> call_;
};

class EventSystemServiceStatic {
 public:
  static constexpr char LogTag[] = "EventSystemService";

  // A listener without a target hears the events of every target.
  static void AddListener(Owner obj, const std::string& eventName, const EventDelegate& action);
  static void RemoveListener(Owner obj, const std::string& eventName, const EventDelegate& action);
  static void RemoveAll(const std::vector<std::string>& listKeys);

  // Both call the newest listener first.
  static void Dispatch(Owner obj, const std::string& eventName, const EventArgs& args = {});
  static void DispatchAll(const std::string& eventName, const EventArgs& args = {});

  static std::string GetEventString(auto value) { return "E_" + std::string(EnumName(value)); }
  static void AddListenerEnum(Owner obj, auto value, const EventDelegate& action) {
    AddListener(obj, GetEventString(value), action);
  }
  static void RemoveListenerEnum(Owner obj, auto value, const EventDelegate& action) {
    RemoveListener(obj, GetEventString(value), action);
  }
  static void DispatchEnum(Owner obj, auto value, const EventArgs& args = {}) {
    Dispatch(obj, GetEventString(value), args);
  }
  static void DispatchAllEnum(auto value, const EventArgs& args = {}) {
    DispatchAll(GetEventString(value), args);
  }

  static std::string GetName() { return "Event System Service"; }
  static std::string GetId() { return "lumora.event-system"; }
};

}  // namespace lumora
