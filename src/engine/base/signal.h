// A list of listeners, each known by its (object, function) and ending with its owner.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/ref.h"

namespace lumora {

template <class... Args>
class Signal {
 public:
  // Adding the same method twice calls it twice.
  template <class T, class Base, class Result, class... Params>
  void Add(T* object, Result (Base::*method)(Params...)) {
    Insert(object, IdOf(method), [object, method](Args... args) { (object->*method)(args...); });
  }
  void Add(Owner owner, std::function<void(Args...)> function) {
    Insert(owner, {}, std::move(function));
  }

  // Removes the latest such listener, if there is one.
  template <class T, class Base, class Result, class... Params>
  void Remove(T* object, Result (Base::*method)(Params...)) {
    Erase(object, IdOf(method));
  }
  void RemoveAll(Owner owner) {
    std::erase_if(listeners_, [&](const auto& listener) { return listener->owner == owner; });
  }
  void Clear() { listeners_.clear(); }
  bool empty() const { return listeners_.empty(); }
  size_t size() const { return listeners_.size(); }

  // Calls a snapshot of the list, so a listener may change the list or destroy the signal.
  void operator()(Args... args) const {
    if (listeners_.empty()) return;
    const auto snapshot = listeners_;
    for (const auto& listener : snapshot) {
      if (listener->owner.alive()) Guarded([&] { listener->function(args...); });
    }
  }

 private:
  using MethodId = std::array<char, 2 * sizeof(void*)>;
  struct Listener {
    Owner owner;
    MethodId method;
    std::function<void(Args...)> function;
  };

  template <class Method>
  static MethodId IdOf(Method method) {
    static_assert(sizeof(Method) <= sizeof(MethodId));
    MethodId id{};
    std::memcpy(id.data(), &method, sizeof method);
    return id;
  }

  void Insert(Owner owner, MethodId method, std::function<void(Args...)> function) {
    std::erase_if(listeners_, [](const auto& listener) { return !listener->owner.alive(); });
    listeners_.push_back(std::make_shared<Listener>(owner, method, std::move(function)));
  }

  void Erase(Owner owner, MethodId method) {
    for (size_t i = listeners_.size(); i-- > 0;) {
      if (listeners_[i]->owner != owner || listeners_[i]->method != method) continue;
      listeners_.erase(listeners_.begin() + i);
      return;
    }
  }

  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace lumora
