// What an item button shows and stands for; the screen that owns it fills it in.
#pragma once

#include "engine/scene/component.h"

namespace lumora {

class Image;
class Text;

class BtnItemsInfo : public Component {
 public:
  void Describe(Fields& f) override;

  Ref<Image> _itemsImage;
  Ref<Text> _itemsNumText;
  int _itemsNum = 0;
  int _itemsID = 0;
};

}  // namespace lumora
