// A bar of tabs, each of which shows its own page and hides the others.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace lumora {

class Button;
class Sprite;

class PageTabs : public Behaviour {
 public:
  void Describe(Fields& f) override;

  void Show(Ref<Object> page);

 private:
  struct Tab {
    void Describe(Fields& f);

    Ref<Button> button;
    Ref<Object> page;
    Asset<Sprite> lit, unlit;
  };

  void Awake() override;

  std::vector<Tab> tabs_;
};

}  // namespace lumora
