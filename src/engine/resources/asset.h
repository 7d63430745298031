// Assets: data shared by path and loaded once. An asset class either is written as content
// (`Class Some/Path:`), lists its fields in Describe and is made known with LUMORA_ASSET, or reads
// its own baked file in `static Asset<Class> Load(std::string_view path)`, throwing when it cannot.
#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/base/log.h"

namespace lumora {

class Node;

template <class T>
using Asset = std::shared_ptr<T>;

// Sets the fields and then calls the asset's OnLoaded, if it has one. Defined with Fields.
template <class T>
void ReadAsset(T& asset, const Node& node);

struct AssetType {
  std::string_view kind;
  Asset<void> (*create)();
  void (*read)(void* asset, const Node& node);

  template <class T>
  static bool Register(std::string_view kind) {
    return Register(typeid(T),
                    {kind, []() -> Asset<void> { return std::make_shared<T>(); },
                     [](void* asset, const Node& node) { ReadAsset(*(T*)asset, node); }});
  }
  static bool Register(const std::type_info& type, AssetType entry);
  static const AssetType* Find(std::string_view kind);
};

// Write it once, in the class's .cpp file, which must include "engine/scene/fields.h".
#define LUMORA_ASSET(Class)                              \
  [[maybe_unused]] static const bool registered##Class = \
      ::lumora::AssetType::Register<Class>(#Class)

namespace detail {
using AssetLoader = Asset<void> (*)(std::string_view path);
Asset<void> RequireAsset(const std::type_info& type, std::string_view path, AssetLoader loader);
}  // namespace detail

// A missing or broken asset is a Fault.
template <class T>
Asset<T> RequireAsset(std::string_view path) {
  detail::AssetLoader loader = nullptr;
  if constexpr (requires { T::Load(path); }) {
    loader = [](std::string_view at) -> Asset<void> {
      return std::const_pointer_cast<std::remove_const_t<T>>(T::Load(at));
    };
  }
  return std::static_pointer_cast<T>(detail::RequireAsset(typeid(T), path, loader));
}

// A missing or broken asset is logged and gives null.
template <class T>
Asset<T> LoadAsset(std::string_view path) {
  Asset<T> asset;
  Guarded([&] { asset = RequireAsset<T>(path); });
  return asset;
}

}  // namespace lumora
