/*
 * Both public calls subscribe `extended` if it is given, wrap their callbacks in one `deliver` and
 * let Resolve choose between the remembered text and a fetch. The text reaches the callbacks
 * through CacheString, which is filled before `deliver` runs. flagCache tells whether that text
 * may be answered without a fetch.
 */
#include "services/localization/localized_string_ref_extend.h"

#include "services/localization/localization.h"

namespace lumora {

void LocalizedStringRefExtend::GetString(std::function<void(Text, Text)> quick,
                                         std::function<void(Self&, Text, Text, bool)> extended,
                                         bool forceReload, int plural,
                                         std::function<void()> failed) {
  if (extended) CallBackStringComplete.Add(this, std::move(extended));
  const auto deliver = [this, quick](bool reloaded) {
    CallBackStringComplete(*this, key_, CacheString, reloaded);
    if (quick) quick(key_, CacheString);
  };
  // Catches only what is thrown before Resolve returns; an answer that comes later runs outside
  // this try.
  try {
    Resolve(deliver, failed, forceReload, plural);
  } catch (const std::exception& fault) {
    log::Error("Exception When Get Key: {0}/{1} Exception: {2}", table_, key_, fault.what());
    if (failed) failed();
  }
}

void LocalizedStringRefExtend::GetCacheString(std::function<void(Text)> quick,
                                              std::function<void(Self&, Text, bool)> extended,
                                              bool forceReload, int plural) {
  if (extended) CallBackStringCachedComplete.Add(this, std::move(extended));
  const auto deliver = [this, quick](bool reloaded) {
    CallBackStringCachedComplete(*this, CacheString, reloaded);
    if (quick) quick(CacheString);
  };
  Resolve(deliver, {}, forceReload, plural);
}

void LocalizedStringRefExtend::Resolve(std::function<void(bool)> deliver,
                                       std::function<void()> failed, bool forceReload, int plural) {
  if (flagCache) {
    // A forced reload of a remembered text delivers twice: the old text now, the fetched one
    // later.
    deliver(forceReload);
    if (!forceReload) return;
  }
  // Stays false if the fetch fails, so the next call fetches again although CacheString may hold
  // an older text.
  flagCache = false;
  // `deliver` holds a bare this, which stays valid only because `self` travels with it.
  const auto answer = [self = shared_from_this(), deliver,
                       failed](std::optional<std::string> text) {
    if (!text) {
      log::Error("No text for {}/{}", self->table_, self->key_);
      if (failed) failed();
      return;
    }
    self->CacheString = std::move(*text);
    deliver(true);
    self->flagCache = true;
  };
  Localization& localization = Localization::Instance();
  localization.source->Fetch({localization.selectedLocale(), table_, key_, plural}, answer);
}

}  // namespace lumora
