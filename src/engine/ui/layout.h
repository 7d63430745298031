// Components that place or size UI objects by rule, every frame while they are shown.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace lumora {

class UiRect;

class Layout : public Component {
 public:
  // Inner ones first, so that an outer one sees their sizes. The frame loop calls it; call it
  // yourself to read positions straight after changing a list.
  static void ArrangeAll();

 protected:
  virtual void Arrange() = 0;
  void OnEnable() override;
  void OnDisable() override;
};

// Sizes its rectangle to its text: the height if the text wraps, else the width.
class FitText final : public Layout {
 public:
  void Describe(Fields& f) override;

  float most = INFINITY;  // Beyond this the text shrinks instead.

 private:
  void Arrange() override;
};

// Places the shown children in cells. Children keep their own sizes.
class LayoutGroup : public Layout {
 public:
  void Describe(Fields& f) override;

  Vec2 spacing{0};
  Vec4 padding{0};   // Left, top, right, bottom.
  Vec2 align{0.5f};  // Where the whole block sits: [0, 1] is top left.
  bool fit = false;  // Takes the length of the contents: a row's width, else the height.

 protected:
  std::vector<UiRect*> Items() const;
  // The top left corner for a block of this size, after fitting along `axis`.
  Vec2 PlaceBlock(Vec2 size, int axis);
  void ArrangeLine(int axis);
  static void CenterAt(UiRect& item, Vec2 point);
};

class Row final : public LayoutGroup {
 private:
  void Arrange() override { ArrangeLine(0); }
};

class Column final : public LayoutGroup {
 private:
  void Arrange() override { ArrangeLine(1); }
};

class Grid final : public LayoutGroup {
 public:
  void Describe(Fields& f) override;

  int columns = 3;
  Vec2 cell{100};

 private:
  void Arrange() override;
};

}  // namespace lumora
