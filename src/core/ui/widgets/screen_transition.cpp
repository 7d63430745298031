// Covers its camera's picture with a colour, in the order given by a mask, as `maskValue` rises.
#include "engine/render/image_effect.h"
#include "engine/render/texture.h"

namespace lumora {

class ScreenTransition : public ImageEffect {
 public:
  void Describe(Fields& f) override {
    f("maskValue", m_Material.maskValue)("maskColor", m_Material.maskColor);
    f("maskTexture", m_Material.maskTexture)("maskInvert", m_Material.invertMask);
  }
  const Material* EffectMaterial() override { return running() ? &m_Material : nullptr; }

 private:
  Material m_Material{.shader = Shader::MaskTransition};
};

LUMORA_COMPONENT(ScreenTransition);

}  // namespace lumora
