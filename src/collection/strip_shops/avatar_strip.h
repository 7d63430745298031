// A scrolling strip of portraits from which a shop's character or pet is picked.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/pointer_handler.h"

namespace lumora {

class Image;
class UiRect;

// One cell.
class AvatarInterface : public Behaviour {
 public:
  void Describe(Fields& f) override;
  void ShowChosen(bool chosen);

  Ref<Image> _img, _notify;
  int _index = 0;  // The character's or the pet's.
  Ref<Image> fillShardImg, readyImg, newImg;
  Ref<Image> _choosing;
};

// A "position" is a cell's place in `_listAvatar`. Asking for a missing cell does nothing.
class AvatarStrip : public Behaviour {
 public:
  void Describe(Fields& f) override;

  // These two answer -1 when there is no such cell.
  int IndexAt(int position) const;
  int PositionOf(int index) const;
  // The position of the cell nearest to the finger; none in an empty strip.
  std::optional<int> PointedAt() const;

  Ref<AvatarInterface> _avatar;  // The template of a cell.
  std::vector<Ref<AvatarInterface>> _listAvatar;

 protected:
  AvatarInterface& AddCell(int index, std::string name, const UiRect& parent);
  void MoveMark(int oldPosition, int newPosition);
};

// On the strip's scroll area, tells a drag from a tap.
class IDragDetect : public PointerHandler {
 public:
  bool TakesDrags() const override { return true; }
  void OnPointerDown(const PointerEvent&) override;
  void OnDrag(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void RestDrag() { _isDrag = false; }

  bool _isDrag = false;  // From the first movement until a moment after the release.
};

}  // namespace lumora
