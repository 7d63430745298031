// Shows a sprite, or a plain colour without one. A sprite with borders keeps them unstretched.
#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace lumora {

class Image : public Graphic {
 public:
  // Which part shows while `fillAmount` is under 1. The round ones start at the top.
  enum class Fill { Right, Left, Up, Down, Clockwise, CounterClockwise };

  void Describe(Fields& f) override;
  void Paint(DrawList& list, const Rect& rect, float pixelsPerUnit) override;
  bool StaysInRect() const override { return true; }

  // Sizes the object's UiRect to the sprite.
  void SetNativeSize();

  Asset<Sprite> sprite;
  Fill fill = Fill::Right;
  float fillAmount = 1;
  bool keepAspect = false;  // Shrinks one side, so that all of the sprite shows in its shape.
  bool cover = false;       // Crops one side instead.
  float borderScale = 1;
  bool additive = false;

 protected:
  void OnLoaded() override;

 private:
  float BorderScale(const Rect& rect) const;
  void PaintSliced(DrawList& list, const DrawState& state, const Rect& rect) const;
  void PaintSector(DrawList& list, const DrawState& state, const Rect& rect) const;
  Rect FilledPart() const;
  Rect uv() const { return sprite ? sprite->uv : kWholeTexture; }

  bool native_ = false;
};

}  // namespace lumora
