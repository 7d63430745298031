// Effects on the finished picture of the camera whose object they are on, in component order.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

namespace lumora {

class ImageEffect : public Behaviour {
 public:
  // The material, with one of the effect shaders, to draw this picture through. Null leaves it be.
  virtual const Material* EffectMaterial() = 0;
};

// Makes bright things glow.
class Bloom : public ImageEffect {
 public:
  void Describe(Fields& f) override { f("intensity", intensity)("threshold", threshold); }
  const Material* EffectMaterial() override;

  float intensity = 1;
  float threshold = 0.7f;

 private:
  Material material_{.shader = Shader::Bloom};
};

// Softens the distance, which is taken to be the upper part of the picture.
class DepthOfField : public ImageEffect {
 public:
  void Describe(Fields& f) override { f("sharpBelow", material_.threshold); }
  const Material* EffectMaterial() override { return &material_; }

 private:
  Material material_{.shader = Shader::DistanceBlur};
};

}  // namespace lumora
