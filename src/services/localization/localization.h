// The selected locale, and the source from which its texts are fetched.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/singleton.h"
#include "engine/base/signal.h"

namespace lumora {

struct Locale {
  std::string code;
};

// A locale as a language menu would list it.
struct LocaleForDisplay : Locale {
  std::string displayName;
  std::string iconFlag;  // Resource path of a texture.
  bool isRightToLeft = false;
  std::string customFont;  // Resource path of a font.
};

class TextSource {
 public:
  struct Request {
    Locale locale;
    std::string table;
    std::string key;
    int plural = 1;  // Above 1 asks for the form that goes with that count.
  };
  // Is given nothing when the text cannot be had.
  using Answer = std::function<void(std::optional<std::string>)>;

  virtual ~TextSource() = default;
  // Answers once, on the main thread, during the call or later.
  virtual void Fetch(const Request& request, Answer answer) = 0;
};

class Localization : public Singleton<Localization> {
 public:
  // Starts in Chinese, on the tables baked from content/strings/.
  Localization();

  const Locale& selectedLocale() const { return selected_; }
  void SelectLocale(Locale locale);

  Signal<const Locale&> selectedLocaleChanged;
  std::unique_ptr<TextSource> source;

 private:
  Locale selected_;
};

inline constexpr char kStringTableKind[] = "json";

// The resource that holds a table ("[String]UIText" or "UIText") in one locale.
std::string StringTablePath(std::string_view table, std::string_view localeCode);

}  // namespace lumora
