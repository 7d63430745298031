/*
 * Links each tab's button to Show, which goes over all the tabs on each call, so that the pages
 * and the button sprites agree on which one is chosen.
 */
#include "core/ui/widgets/page_tabs.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace lumora {

LUMORA_COMPONENT(PageTabs);

void PageTabs::Tab::Describe(Fields& f) {
  f("button", button)("page", page)("lit", lit)("unlit", unlit);
}

void PageTabs::Describe(Fields& f) { f("tabs", tabs_); }

void PageTabs::Awake() {
  // The page is captured by value because `tab` lasts only for its turn of the loop.
  for (const Tab& tab : tabs_)
    tab.button->onClick.Add(this, [this, page = tab.page] { Show(page); });
}

void PageTabs::Show(Ref<Object> page) {
  for (const Tab& tab : tabs_) {
    tab.page->SetActive(tab.page == page);
    tab.button->image()->sprite = tab.page == page ? tab.lit : tab.unlit;
  }
}

}  // namespace lumora
