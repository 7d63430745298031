/*
 * Gives out the one environment that the scene shares, made on first use, and hands its settings
 * by name to a Fields, several to a chain.
 */
#include "engine/render/environment.h"

#include "engine/render/material.h"
#include "engine/scene/fields.h"

namespace lumora {

Environment& Environment::Current() {
  static Environment current;
  return current;
}

void Environment::Describe(Fields& f) {
  f("ambientMode", ambientMode)("ambientSkyColor", ambientSkyColor);
  f("ambientEquatorColor", ambientEquatorColor)("ambientGroundColor", ambientGroundColor);
  f("skybox", skybox)("fog", fog)("fogMode", fogMode)("fogColor", fogColor);
  f("fogStartDistance", fogStartDistance)("fogEndDistance", fogEndDistance);
  f("fogDensity", fogDensity);
}

}  // namespace lumora
