// The ambient light, sky and fog of one realm.
#pragma once

#include "engine/render/environment.h"

namespace lumora {

struct LightSettings : Environment {
  void Test() const { Environment::Current().ambientMode = AmbientMode::Custom; }
};

}  // namespace lumora
