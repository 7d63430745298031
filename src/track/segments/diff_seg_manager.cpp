/*
 * Keeps one cache for each asset type, both under the load rule in Fetch.
 */
#include "track/segments/diff_seg_manager.h"

#include "track/segments/diff_seg_params.h"
#include "track/segments/seg_coin_params.h"

namespace lumora {
namespace {

template <class T>
Asset<T> Fetch(std::map<std::string, Asset<T>>& cache, const std::string& path, bool useCached) {
  Asset<T>& entry = cache[path];
  // With `useCached` false the asset is loaded again and replaces the entry, so later cached
  // requests get the new one.
  if (!useCached || !entry) entry = LoadAsset<T>(path);
  return entry;
}

}  // namespace

Asset<DiffSegParams> DiffSegManager::getParams(const std::string& resourcePath, bool useCached) {
  return Fetch(_dictCached, resourcePath, useCached);
}

Asset<SegCoinParams> DiffSegManager::getCoinParams(const std::string& resourcePath,
                                                   bool useCached) {
  return Fetch(_coinCached, resourcePath, useCached);
}

}  // namespace lumora
