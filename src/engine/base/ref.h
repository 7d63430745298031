// Handles that read as empty once their target is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <utility>

namespace lumora {

// Names one life of one Tracked thing. Main thread only.
class LifeId {
 public:
  bool alive() const { return generations_[slot_] == generation_; }
  bool operator==(const LifeId&) const = default;

 private:
  friend class Tracked;
  static uint32_t* generations_;
  uint32_t slot_ = 0;  // Slot 0 is never alive.
  uint32_t generation_ = 0;
};

// The base of whatever a Ref can point to, and of whatever can own a routine, a tween, a delayed
// call or a listener: scene objects, components, and plain classes such as screens.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { EndLife(); }

  LifeId life() const { return life_; }

 protected:
  // Empties every handle, ahead of the destructor.
  void EndLife();

 private:
  LifeId life_;
};

namespace detail {
[[noreturn]] void FailEmptyRef(const char* pointerType);
}

// Converts to and from T* freely, the pointer being null once the target is gone. Going through an
// empty handle is a Fault. T may be incomplete where a Ref is only declared or copied.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), life_(target ? target->life() : LifeId()) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : Ref(other.get()) {}

  T* get() const { return life_.alive() ? target_ : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const {
    if (!life_.alive()) detail::FailEmptyRef(typeid(T*).name());
    return target_;
  }
  T& operator*() const { return *operator->(); }

  // Empty unless the target is a U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(get());
  }

 private:
  T* target_ = nullptr;
  LifeId life_;
};

// Whose lifetime bounds a piece of work. Anything that is not Tracked, and null, lives for ever.
class Owner {
 public:
  Owner() = default;
  Owner(std::nullptr_t) {}
  template <class T>
  Owner(T* owner) : address_(owner) {
    if constexpr (std::derived_from<T, Tracked>) {
      if (!owner) return;
      address_ = static_cast<const Tracked*>(owner);
      life_ = owner->life();
      mortal_ = true;
    }
  }
  template <class T>
  Owner(const Ref<T>& owner) : Owner(owner.get()) {
    mortal_ = true;
  }

  bool alive() const { return !mortal_ || life_.alive(); }
  bool operator==(const Owner&) const = default;

 private:
  const void* address_ = nullptr;
  LifeId life_;
  bool mortal_ = false;
};

}  // namespace lumora
