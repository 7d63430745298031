// The data of a flat view of a character, made of pictures.
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_rect.h"

namespace lumora {
namespace {

class HudCharacterModel : public Component {
 public:
  void Describe(Fields& f) override {
    f("Rect", Rect)("characterModel", characterModel)("characterBody", characterBody);
    f("ColorModel", ColorModel)("indexChar", indexChar)("ListSkin", ListSkin);
    f("_pos", _pos)("_scale", _scale);
  }

  Ref<UiRect> Rect, characterModel;
  Ref<Image> characterBody;
  Ref<RawImage> ColorModel;
  int indexChar = 0;
  std::vector<Asset<Sprite>> ListSkin;
  Vec3 _pos{0}, _scale{1};
};

}  // namespace

LUMORA_COMPONENT(HudCharacterModel);

}  // namespace lumora
