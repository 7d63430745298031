// A preview rig: one relic, its sparkle, and the camera that draws them into a texture.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class Bloom;
class Camera;
class MeshRenderer;

class HudReliCamera : public Behaviour {
 public:
  void Describe(Fields& f) override;

  // Activates the relic if its quest is done. The rig is left shown only for an active relic.
  void InitRelicHud(int index, bool setindex);

  // The pulsing glow of an active relic.
  void StarEffecct();
  void StopEffect();
  void UpdateValue(float value);

  Ref<MeshRenderer> _renderer;
  Ref<Object> _particale;
  Ref<Camera> _camera;
  Ref<Bloom> _bloom;
  int _index = -1;  // The relic of the single preview.

 private:
  Routine PlayEffect();

  RoutineHandle glow_;
};

}  // namespace lumora
