// A short notice of the booster that is lent for this run.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class Image;
class Sprite;
class Text;

class TempPropInfo : public Behaviour {
 public:
  void Describe(Fields& f) override;

  void Init();
  void SetItemPic();
  void SetItemInfo();
  void OnBtnExit();

 private:
  struct Prop {
    Asset<Sprite> icon;
    const char* name;
  };

  std::optional<Prop> LentProp() const;

  Asset<Sprite> _iconSlow, _iconCoinMagnet, _iconInvincible, _iconDoubleScore;
  Ref<Image> _itemPic;
  Ref<Text> _infoText;
};

}  // namespace lumora
