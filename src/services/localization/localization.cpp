/*
 * Keeps the selected locale and answers text requests from baked JSON tables. A request's table
 * and locale make a resource path, whose table is loaded on demand and searched for the key.
 */
#include "services/localization/localization.h"

#include "engine/base/json.h"
#include "engine/resources/resources.h"

namespace lumora {
namespace {

constexpr char kStartLocale[] = "zh-CN";
constexpr std::string_view kTablePrefix = "[String]";

// Each table is one small JSON object, so it answers at once. Chinese has no plural forms.
class BakedTextSource final : public TextSource {
 public:
  void Fetch(const Request& request, Answer answer) override {
    const std::string path = StringTablePath(request.table, request.locale.code);
    // Only the last table is kept. A failed load is remembered as an empty one, so it is not tried
    // again until another path has been asked for.
    if (path != path_) {
      path_ = path;
      table_ = Load(path);
    }
    const Json& text = table_[request.key];
    answer(text.IsString() ? std::optional(text.AsString()) : std::nullopt);
  }

 private:
  static Json Load(const std::string& path) {
    try {
      return Json::Parse(ReadResource(path, kStringTableKind));
    } catch (const std::exception& error) {
      log::Error("Cannot read the string table {}: {}", path, error.what());
      return {};
    }
  }

  std::string path_;
  Json table_;
};

}  // namespace

Localization::Localization()
    : source(std::make_unique<BakedTextSource>()), selected_{kStartLocale} {}

void Localization::SelectLocale(Locale locale) {
  if (locale.code == selected_.code) return;
  selected_ = std::move(locale);
  // Sent after the change, so listeners already see the new locale.
  selectedLocaleChanged(selected_);
}

std::string StringTablePath(std::string_view table, std::string_view localeCode) {
  // "[String]UIText" and "UIText" both give "Strings/zh-CN/UIText" for zh-CN.
  if (table.starts_with(kTablePrefix)) table.remove_prefix(kTablePrefix.size());
  return fmt::format("Strings/{}/{}", localeCode, table);
}

}  // namespace lumora
