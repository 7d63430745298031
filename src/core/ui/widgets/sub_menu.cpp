// The button of a fold-out menu: each click flips the menu's animator and the button's arrow.
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace lumora {

class SubMenu : public Behaviour {
 public:
  void Describe(Fields& f) override {
    f("_anim", _anim)("_downSprite", _downSprite)("_upSprite", _upSprite)("_bt", _bt);
  }

 private:
  enum class state { CLOSE, OPEN };

  void OnStart() override {
    _bt->image()->sprite = _upSprite;
    _bt->onClick.Add(this, &SubMenu::OnButtonClick);
  }

  void OnButtonClick() {
    const bool closing = _state == state::OPEN;
    _state = closing ? state::CLOSE : state::OPEN;
    closing ? AnimClose() : AnimOpen();
    _bt->image()->sprite = closing ? _downSprite : _upSprite;
  }

  // The animator's parameter says whether the menu may be closed, not whether it is.
  void AnimClose() {
    _anim->SetEnabled(true);
    _anim->SetBool("close", false);
  }
  void AnimOpen() { _anim->SetBool("close", true); }

  Ref<Animator> _anim;
  Asset<Sprite> _downSprite;
  Asset<Sprite> _upSprite;
  Ref<Button> _bt;
  state _state = state::OPEN;
};

LUMORA_COMPONENT(SubMenu);

}  // namespace lumora
