// The running components of one class, for a frame to go through without walking the scene.
#pragma once

#include <cstddef>
#include <vector>

namespace lumora {

// T derives from it, joins in OnEnable and leaves in OnDisable.
template <class T>
class Roster {
 public:
  // In no useful order.
  static const std::vector<T*>& All() { return members(); }

 protected:
  ~Roster() = default;

  void Join() {
    slot_ = members().size();
    members().push_back(static_cast<T*>(this));
  }
  void Leave() {
    T* last = members().back();
    static_cast<Roster*>(last)->slot_ = slot_;
    members()[slot_] = last;
    members().pop_back();
  }

 private:
  // Never destroyed, since objects may outlive other statics.
  static std::vector<T*>& members() {
    static auto& list = *new std::vector<T*>;
    return list;
  }

  size_t slot_ = 0;
};

}  // namespace lumora
