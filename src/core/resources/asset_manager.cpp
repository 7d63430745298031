/*
 * Turns a bundle's name into its resource path and reads the first entry of the list stored there.
 * A missing bundle and an empty list both give an empty string, which Load turns into null.
 */
#include "core/resources/asset_manager.h"

#include "engine/scene/fields.h"

namespace lumora {
namespace {

struct AssetBundle {
  void Describe(Fields& f) { f("assets", assets); }

  std::vector<std::string> assets;
};

LUMORA_ASSET(AssetBundle);

}  // namespace

std::string AssetManager::PathOf(std::string_view name) {
  std::string bundlePath = "Bundle/";
  // Only the letters A to Z change: "MyBox" gives "Bundle/mybox".
  for (const char c : name) bundlePath += c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
  return bundlePath;
}

std::string AssetManager::FirstAssetOf(const std::string& bundlePath) {
  log::Info("load path {}", bundlePath);
  const Asset<AssetBundle> bundle = lumora::LoadAsset<AssetBundle>(bundlePath);
  return bundle && !bundle->assets.empty() ? bundle->assets.front() : "";
}

}  // namespace lumora
