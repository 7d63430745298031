// The base of the plain managers, of which the process has one each.
#pragma once

namespace lumora {

template <class T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  // Made on first use, from any thread. It is never destroyed, so it can still be used while the
  // process shuts down.
  static T& Instance() {
    static T* const instance = new T;
    return *instance;
  }

 protected:
  Singleton() = default;
};

}  // namespace lumora
