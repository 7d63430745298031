// The light that comes from all round, the fog and the sky.
#pragma once

#include "engine/base/math.h"
#include "engine/resources/asset.h"

namespace lumora {

class Fields;
class Material;

// Skybox takes the colours from the sky; Flat uses the sky colour alone; the others use all three.
enum class AmbientMode : uint8_t { Skybox, Trilight, Flat, Custom };
enum class FogMode : uint8_t { Linear, Exponential, ExponentialSquared };

struct Environment {
  // The scene's, used by every camera that has none of its own.
  static Environment& Current();

  void Describe(Fields& f);

  AmbientMode ambientMode = AmbientMode::Trilight;
  Color ambientSkyColor{0.62f, 0.64f, 0.7f};
  Color ambientEquatorColor{0.56f, 0.58f, 0.66f};
  Color ambientGroundColor{0.42f, 0.42f, 0.5f};
  Asset<Material> skybox;
  // Things fade into the sky that is behind them, which is this colour at the horizon.
  Color fogColor{0.87f, 0.94f, 0.97f};
  bool fog = false;
  FogMode fogMode = FogMode::Exponential;
  float fogStartDistance = 0, fogEndDistance = 300;  // Linear fog.
  float fogDensity = 0.005f;
};

}  // namespace lumora
