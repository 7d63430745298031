// Small general helpers for components, enumerations and maps.
#pragma once

#include <vector>

#include "engine/base/enum.h"
#include "engine/scene/object.h"

namespace lumora {
namespace EngineExt {

// A Fault when the child or its component is missing.
template <class T>
Ref<T> Find(Ref<Object> parent, std::string_view relativePath) {
  return parent->At<T>(relativePath);
}

template <class T>
Ref<T> GetOrAddComponent(Ref<Object> go) {
  return go->GetOrAdd<T>();
}

template <class T>
void AddComponentOne(Ref<Object> go) {
  go->GetOrAdd<T>();
}

}  // namespace EngineExt

namespace EnumUtil {

// In ascending order.
template <class E>
std::vector<E> GetValues() {
  std::vector<E> values;
  for (int i = 0; i < detail::kEnumValues; ++i) {
    const E value = static_cast<E>(detail::kFirstEnumValue + i);
    if (!EnumName(value).empty()) values.push_back(value);
  }
  return values;
}

}  // namespace EnumUtil

namespace CommonExt {

template <class Map>
auto& GetOrAdd(Map& dic, const typename Map::key_type& k, typename Map::mapped_type vDefault) {
  return dic.try_emplace(k, std::move(vDefault)).first->second;
}

}  // namespace CommonExt
}  // namespace lumora
