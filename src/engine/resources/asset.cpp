/*
 * Keeps one shared object for each asset class and path. A request is answered from the cache if
 * it can be; otherwise the class's own loader runs or, without one, a fresh object is filled from
 * its content node by the functions the class registered.
 */
#include "engine/resources/asset.h"

#include <map>
#include <typeindex>

#include "engine/resources/resources.h"

namespace lumora {
namespace {

// A local static, because LUMORA_ASSET registers during static initialisation, whose order across
// source files is not fixed.
std::map<std::type_index, AssetType>& Types() {
  static std::map<std::type_index, AssetType> types;
  return types;
}

// Never freed: some assets hold graphics or sound objects whose device has closed by then.
std::map<std::string, Asset<void>, std::less<>>& Loaded(const std::type_info& type) {
  static auto& loaded =
      *new std::map<std::type_index, std::map<std::string, Asset<void>, std::less<>>>;
  return loaded[type];
}

Asset<void> LoadDescribed(const std::type_info& type, std::string_view path) {
  const auto known = Types().find(type);
  if (known == Types().end()) throw Fault(fmt::format("{} is not an asset class", type.name()));
  const Node node = ReadResourceNode(path, known->second.kind);
  const Asset<void> asset = known->second.create();
  known->second.read(asset.get(), node);
  return asset;
}

}  // namespace

bool AssetType::Register(const std::type_info& type, AssetType entry) {
  return Types().emplace(type, entry).second;
}

const AssetType* AssetType::Find(std::string_view kind) {
  for (const auto& [type, entry] : Types()) {
    if (entry.kind == kind) return &entry;
  }
  return nullptr;
}

Asset<void> detail::RequireAsset(const std::type_info& type, std::string_view path,
                                 AssetLoader loader) {
  // The loader below may require further assets and so add to these maps; a reference into a
  // std::map survives that.
  auto& loaded = Loaded(type);
  if (const auto known = loaded.find(path); known != loaded.end()) return known->second;
  Asset<void> asset = loader ? loader(path) : LoadDescribed(type, path);
  if (!asset) throw Fault(fmt::format("missing resource '{}'", path));
  // Stored only once it has loaded, so a failure leaves no entry and the next request tries again.
  return loaded.emplace(path, std::move(asset)).first->second;
}

}  // namespace lumora
