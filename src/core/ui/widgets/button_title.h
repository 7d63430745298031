// The chosen and the resting look of a plain tab.
#pragma once

#include "engine/scene/component.h"

namespace lumora {

class Image;
class Text;

class ButtonTitle : public Component {
 public:
  void Describe(Fields& f) override;

  void Enable(int fontSZ);
  void Disable(int fontSZ);

 private:
  Ref<Image> _backgroud;
  Ref<Text> _txt;
};

}  // namespace lumora
