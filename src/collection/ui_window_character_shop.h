// The character window: a tab for the dancers and one for the pets, over the shared preview stage.
#pragma once

#include "core/ui/ui_window.h"
#include "engine/resources/asset.h"

namespace lumora {

class CoolDownButton;
class NewDancerWindowComponent;
class PetWindowComponent;
class Sprite;

class UIWindowCharacterShop : public UIWindow {
 public:
  enum class Tag { Dancer, Felix, None };

  void OnInit() override;
  void OnEnable(const UIParams& params) override;
  void OnDisable(const UIParams& params) override;

  void SwitchTag(Tag tag);
  void OnClickDancerTag() { SwitchTag(Tag::Dancer); }
  void OnClickFelixTag();
  void PlayInTopRect() { _rectTopButton->SetActive(true); }
  void PlayOutTopRect() { _rectTopButton->SetActive(false); }

 private:
  struct Tab {
    void Show(bool shown) const;

    Ref<CoolDownButton> button;
    Asset<Sprite> white, grey;
    Ref<Object> root;
  };

  Tag _tag = Tag::None;
  Ref<Object> _rectTopButton, _felixNotify;
  Tab _tagDancer, _tagFelix;
  Ref<NewDancerWindowComponent> _DancerComponent;
  Ref<PetWindowComponent> _PetComponent;
};

}  // namespace lumora
