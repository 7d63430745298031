// A page of relic cells: the live preview of an earned relic, or the progress towards it.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class Image;
class RawImage;
class Text;
class UiRect;

class RelicItem : public Behaviour {
 public:
  void Describe(Fields& f) override;

  Ref<Text> _strValue, _strPercent;
  int _index = 0;
  Ref<RawImage> _model;
  Ref<Image> _imgName, _icon, _imgPer;
};

class RelicPage : public Behaviour {
 public:
  void Describe(Fields& f) override;

  Ref<RelicItem> InitRelicItem(Ref<Object> group, int i);

  Ref<UiRect> OneGroup;
  Ref<RelicItem> _item;  // The template of a cell.
};

}  // namespace lumora
