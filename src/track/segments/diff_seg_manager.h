// Loads course assets by path and remembers them.
#pragma once

#include <map>
#include <string>

#include "core/singleton.h"
#include "engine/resources/asset.h"

namespace lumora {

class DiffSegParams;
class SegCoinParams;

// A missing asset is logged and gives null; the next request tries again.
class DiffSegManager : public Singleton<DiffSegManager> {
 public:
  Asset<DiffSegParams> getParams(const std::string& resourcePath, bool useCached);
  Asset<SegCoinParams> getCoinParams(const std::string& resourcePath, bool useCached);

 private:
  std::map<std::string, Asset<DiffSegParams>> _dictCached;
  std::map<std::string, Asset<SegCoinParams>> _coinCached;
};

}  // namespace lumora
