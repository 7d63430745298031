// Loads assets by way of bundles: named lists of resources, written as
// `AssetBundle Bundle/name: {assets: [Some/Path]}`. Only a bundle's first asset is ever loaded.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "core/resources/res_manager.h"
#include "engine/scene/routine.h"

namespace lumora {

class AssetManager {
 public:
  template <class T>
  using Handle = decltype(ResManager::LoadAsset<T>(""));

  template <class T>
  struct Request {
    bool isDone = false;
    Handle<T> asset;
  };

  // The name's case does not matter. A missing bundle is logged and gives null.
  template <class T = Object>
  static Handle<T> LoadAsset(std::string_view name) {
    path = PathOf(name);
    if (const auto known = path2Asset.find(path); known != path2Asset.end()) {
      return std::any_cast<Handle<T>>(known->second);
    }
    const Handle<T> asset = Load<T>(FirstAssetOf(path));
    if (asset) path2Asset.emplace(path, asset);
    return asset;
  }

  // Done on the next frame, and not cached here.
  template <class T = Object>
  static std::shared_ptr<Request<T>> LoadAssetAsync(std::string_view name) {
    path = PathOf(name);
    const auto request = std::make_shared<Request<T>>();
    CallAfterReal(nullptr, 0, [request, first = FirstAssetOf(path)] {
      *request = {true, Load<T>(first)};
    });
    return request;
  }

  // Assets are kept for the life of the process.
  static void Unload() {}
  static void Clean() {}

  static inline std::string path;  // Of the bundle asked for last.

 private:
  static std::string PathOf(std::string_view name);
  static std::string FirstAssetOf(const std::string& bundlePath);
  template <class T>
  static Handle<T> Load(const std::string& resource) {
    return resource.empty() ? nullptr : ResManager::LoadAsset<T>(resource);
  }

  static inline std::map<std::string, std::any> path2Asset;
};

}  // namespace lumora
