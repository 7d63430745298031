// One key of a string table, which fetches its text for the selected locale and remembers it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/signal.h"

namespace lumora {

// Make it with std::make_shared: a fetch keeps it alive until the answer has come.
class LocalizedStringRefExtend : public std::enable_shared_from_this<LocalizedStringRefExtend> {
 public:
  using Self = LocalizedStringRefExtend;
  using Text = const std::string&;

  LocalizedStringRefExtend(std::string table, std::string key)
      : table_(std::move(table)), key_(std::move(key)) {}

  // A remembered text is answered at once; a fetch follows if there is none or `forceReload` is
  // set. `extended` stays subscribed for every later answer, `quick` hears only this call's.
  // A fetch that fails is logged and calls `failed` in place of both.
  void GetString(std::function<void(Text key, Text text)> quick,
                 std::function<void(Self&, Text key, Text text, bool reloaded)> extended,
                 bool forceReload, int plural, std::function<void()> failed = {});
  void GetCacheString(std::function<void(Text text)> quick,
                      std::function<void(Self&, Text text, bool reloaded)> extended,
                      bool forceReload, int plural);

  bool flagCache = false;
  std::string CacheString;
  Signal<Self&, Text, Text, bool> CallBackStringComplete;
  Signal<Self&, Text, bool> CallBackStringCachedComplete;

 private:
  void Resolve(std::function<void(bool reloaded)> deliver, std::function<void()> failed,
               bool forceReload, int plural);

  std::string table_;
  std::string key_;
};

}  // namespace lumora
