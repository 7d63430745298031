/*
 * Draws image effects straight onto a finished picture, as one triangle for each pass. Bloom and
 * distance blur first go through Blur, which makes a small copy, blurs it across and then down,
 * and leaves it bound to the main unit for the pass that follows.
 */
#include "engine/render/gl/effect_pass.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/program.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace lumora::gl {
namespace {

constexpr int kBlurSize = 128;
constexpr float kBlurStep = 1.5f / kBlurSize;

void Cover(const Surface& target, uint32_t feature, Vec4 first, Vec4 parameters) {
  target.Bind();
  UseProgram(kEffect | feature, first, parameters);
  // The blur passes replace what their surface held; the others are laid over the picture.
  Switch(GL_BLEND, feature != kBlur);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  CountDraw(1);
}

void Sample(const Surface& surface) {
  glActiveTexture(GL_TEXTURE0 + kMainUnit);
  glBindTexture(GL_TEXTURE_2D, surface.texture());
}

}  // namespace

void EffectPass::Apply(const Material& effect, const Surface& picture) {
  if (effect.shader == Shader::Bloom) {
    Blur(picture, std::min(effect.threshold, 0.99f));
    Cover(picture, kGlow, {}, Vec4{effect.intensity});
  } else if (effect.shader == Shader::DistanceBlur) {
    Blur(picture, 0);
    Cover(picture, kUpperPart, {}, Vec4{effect.threshold});
  } else if (effect.shader == Shader::MaskTransition && effect.maskTexture) {
    effect.maskTexture->Bind(kMainUnit);
    Cover(picture, kMask, Vec4(effect.maskColor.rgb(), 1) * effect.maskColor.a,
          Vec4(effect.maskValue, effect.invertMask, 0, 0));
  }
}

void EffectPass::Blur(const Surface& picture, float threshold) {
  for (Surface& surface : small_) surface.Resize({kBlurSize, kBlurSize});
  Sample(picture);
  Cover(small_[0], kBlur, {kBlurStep, 0, 0, 0}, Vec4{threshold});
  Sample(small_[0]);
  // The copy is square, so the step down is scaled by the picture's shape: on 540x960 it is 0.5625
  // of the step across, which covers as many pixels of the picture.
  Cover(small_[1], kBlur, {0, kBlurStep * picture.size().x / picture.size().y, 0, 0}, {});
  Sample(small_[1]);
}

}  // namespace lumora::gl
