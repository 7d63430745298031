// Gives a UI object its rectangle: tied to its parent's by anchors, and placed by its pivot.
// The object's local position stays the truth about where it is, so moving the object and setting
// the anchored position are two ways to do one thing.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace lumora {

class Node;

class UiRect final : public Component {
 public:
  void Describe(Fields& f) override;

  // The pivot's offset from the anchors.
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  void SetAnchoredX(float x) { SetAnchoredPosition({x, anchoredPosition().y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({anchoredPosition().x, y}); }

  // The actual size. `sizeDelta` is what it has over the span between the anchors.
  Vec2 size() const;
  void SetSize(Vec2 size);
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 delta);

  // Fractions of its own size and of the parent's. Setting them keeps the anchored position.
  Vec2 pivot() const { return pivot_.span.min; }
  void SetPivot(Vec2 pivot);
  Rect anchors() const { return anchors_.span; }
  void SetAnchors(Rect anchors);

  // In the object's own space.
  Rect rect() const { return Within(ParentRect()); }

  // The rectangle of any object. One without a UiRect is as large as its parent.
  static Rect Of(const Object& object);
  // Brings everything at and below `root` back to its anchors.
  static void RealignTree(Object& root);
  // The same for this object alone, given its parent's rectangle; answers with its own.
  Rect Realign(const Rect& parent);

 private:
  // Written as a name ("topLeft", "fill"), as [x, y] or as [x0, y0, x1, y1].
  struct Spot {
    void Read(const Node& node);
    Rect span{Vec2(0.5f), Vec2(0.5f)};
  };

  void OnLoaded() override;
  void OnFieldAnimated() override { RealignTree(*object()); }
  void OnParentChanged(bool keptWorldPlace) override;
  Rect ParentRect() const;
  Rect Within(const Rect& parent) const;
  Vec2 AnchorPointIn(const Rect& parent) const;

  Spot anchors_;
  Spot pivot_;
  Vec2 sizeDelta_{0};
  // The point of the parent that the local position was last aligned to.
  Vec2 anchorPoint_{0};
  // Shorthands of content, used up on loading.
  std::optional<Vec2> at_;
  std::optional<Vec4> inset_;
};

}  // namespace lumora
