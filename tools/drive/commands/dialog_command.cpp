// Opens the shared dialog in any of its kinds, also those that no screen leads to.
#include "core/ui/dialog/ui_panel_dialog.h"
#include "drive/driver.h"
#include "engine/base/enum.h"
#include "engine/base/log.h"

namespace lumora {
namespace {

Json DialogCommand(Driver&, Arguments& arguments) {
  const std::string name = arguments.Word();
  const auto promotion = ParseEnum<UIPanelDialog::TypePromotion>(name);
  const auto kind =
      promotion ? UIPanelDialog::TypeDialog::AdOrBuy : ParseEnum<UIPanelDialog::TypeDialog>(name);
  if (!kind) throw Fault(fmt::format("no dialog or offer is called '{}'", name));
  UIPanelDialog::Open({.title = arguments.empty() ? "" : arguments.Word(),
                       .body = arguments.empty() ? "" : arguments.Rest(),
                       .typeDialog = *kind,
                       .typePromotion = promotion});
  return {};
}

LUMORA_DRIVE_COMMAND("dialog", DialogCommand);

}  // namespace
}  // namespace lumora
