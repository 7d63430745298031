/*
 * Makes a list cell from a template and reports clicks on it by index; a list is refilled by
 * clearing its content, rewinding it and adding new cells.
 */
#include "collection/list_cell.h"

#include "core/ui/cool_down_button.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace lumora {

ListCell::ListCell(std::string_view templatePath, Ref<Object> parent, int index,
                   Callback btnCallBack)
    : index(index),
      root(Instantiate(RequireTemplate(templatePath), parent)),
      icon(root->Get<Image>()),
      selected(root->At("Selected")),
      btn(root->Get<CoolDownButton>()) {
  root->name = fmt::format("Item_{}", index);
  // The handler holds copies and not the cell itself, so a ListCell may move, as when a vector
  // grows.
  btn->onClick.Add(btn, [index, btnCallBack] { btnCallBack(index); });
}

void ListCell::Clear(Object& content) {
  for (Object* cell : content.children()) {
    cell->SetActive(false);
    Destroy(cell);
  }
}

void ListCell::Rewind(Object& content) {
  const Ref<ScrollView> view = content.GetInParent<ScrollView>();
  // Leftover momentum would otherwise carry the list away from its start again.
  view->StopMovement();
  view->SetHorizontalPosition(0);
}

void ListCell::SetSelecter(int selectedIndex) const { selected->SetActive(selectedIndex == index); }

}  // namespace lumora
