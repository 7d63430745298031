// A cell of the character, pet and effect lists: a picture that is its own button, and a mark.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/object.h"

namespace lumora {

class CoolDownButton;
class Image;

struct ListCell {
  using Callback = std::function<void(int index)>;
  static constexpr std::string_view kPortrait = "Prefabs/UIWindow/CharacterShop/CharacterItem";

  ListCell(std::string_view templatePath, Ref<Object> parent, int index, Callback btnCallBack);

  // Removes every cell of a list, in time for the next layout.
  static void Clear(Object& content);
  // Takes a sideways list back to its beginning.
  static void Rewind(Object& content);

  void SetSelecter(int selectedIndex) const;

  int index;
  Ref<Object> root;
  Ref<Image> icon;
  Ref<Object> selected;
  Ref<CoolDownButton> btn;
};

}  // namespace lumora
