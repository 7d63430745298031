// Rattles the run camera's picture, and the device, for a heavy blow.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class Camera;

class ShakeCamera : public Behaviour {
 public:
  static inline Ref<ShakeCamera> Instance;

  void Describe(Fields& f) override;
  void StartShake();

  float shakeAmount = 0.005f;  // As a fraction of the screen.
  float shakeDuration = 0.5f;
  bool isRunning = false;

 private:
  void Awake() override;
  void OnDisable() override { Settle(); }
  Routine Shake();
  void Settle();

  Ref<Camera> _camera;
};

}  // namespace lumora
