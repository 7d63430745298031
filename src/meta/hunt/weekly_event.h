// A card for a hub screen that leads to the treasure hunt: the week's prize and the time left.
#pragma once

#include "core/ui/ui_window.h"
#include "engine/resources/asset.h"

namespace lumora {

class CoolDownButton;
class Image;
class SpriteAtlas;
class Text;

class WeeklyEvent : public UIWindowComponent {
 public:
  void OnInit() override;
  void OnEnable(const UIParams& params) override;

 private:
  void OnUpdate() override;
  void RefreshValue();
  void OnButtonClick();

  Ref<Image> _iconChar;
  Ref<Text> _charName, _strTimeEnd;
  Ref<Object> LockBtn, _open;
  Ref<CoolDownButton> _button;
  Asset<SpriteAtlas> SpriteCharactersAvatarCircle, SpritePetsAvatarCircle;
};

}  // namespace lumora
