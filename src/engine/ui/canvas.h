// The root of a layer of UI. Canvases draw in rising order, and their contents in tree order.
#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_space.h"

namespace lumora {

// One inside another lifts its part of the tree to an order of its own.
class Canvas final : public Component {
 public:
  void Describe(Fields& f) override;

  // The screen in this canvas's units.
  Vec2 size() const;

  // 0 makes the reference width fill the screen and 1 the height. Unset, all of it always shows.
  std::optional<float> match() const { return match_; }
  void SetMatch(float match);

  // Follows a change of the screen's shape.
  void Fit();

  int order = 0;
  Vec2 referenceSize = ui::kReferenceSize;

 private:
  void OnEnable() override;
  float PixelsPerUnit() const;

  std::optional<float> match_;
};

}  // namespace lumora
