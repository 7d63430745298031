// Opens any window or panel, also those that no screen leads to.
#include "core/ui/ui_manager.h"
#include "drive/driver.h"
#include "engine/base/enum.h"
#include "engine/base/log.h"
#include "engine/base/node.h"

namespace lumora {
namespace {

Json OpenCommand(Driver&, Arguments& arguments) {
  const std::string name = arguments.Word();
  UIParams params;
  while (!arguments.empty()) {
    const std::string word = arguments.Word();
    // A word that reads as a number is passed on as one and any other as a std::string. The
    // receiver has to cast the std::any to exactly the type that was stored.
    params.push_back(Node(word).IsNumber() ? std::any(Node(word).Int()) : std::any(word));
  }
  // Windows are tried first, so a name that is found in both enumerations opens the window.
  if (const auto window = ParseEnum<UIWindowType>(name)) {
    UIManager::Instance().OpenWindow(*window, params);
  } else if (const auto panel = ParseEnum<UIPanelType>(name)) {
    UIManager::Instance().OpenUIPanel(*panel, params);
  } else {
    throw Fault(fmt::format("no window or panel is called '{}'", name));
  }
  return {};
}

LUMORA_DRIVE_COMMAND("open", OpenCommand);

}  // namespace
}  // namespace lumora
