// A reward cell: one character's avatar and a count of its shards.
#pragma once

#include "engine/scene/component.h"

namespace lumora {

class Image;
class Text;

class ShardLootInterface : public Component {
 public:
  void Describe(Fields& f) override;
  void LoadShard(int indexChar, int num);

 private:
  Ref<Image> _avt;
  Ref<Text> _num;
};

}  // namespace lumora
