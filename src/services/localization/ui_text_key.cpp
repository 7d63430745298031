/*
 * Turns each entry of the key list into its name, in list order.
 */
#include "services/localization/ui_text_key.h"

namespace lumora {

std::span<const std::string_view> UITextKeyNames() {
#define LUMORA_KEY(name) #name,
  static constexpr std::string_view kNames[] = {LUMORA_UI_TEXT_KEYS(LUMORA_KEY)};
#undef LUMORA_KEY
  return kNames;
}

}  // namespace lumora
