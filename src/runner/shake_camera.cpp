/*
 * Shakes the picture by moving the camera's viewport to small random offsets until shakeDuration
 * is nearly used up, then puts it back. A request during a shake vibrates the device again but
 * neither restarts nor lengthens the shake, because isRunning stays set until Settle.
 */
#include "runner/shake_camera.h"

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace lumora {
namespace {

constexpr float kJoltSeconds = 1.f / 45;
constexpr float kNegligibleSeconds = 0.01f;

}  // namespace

LUMORA_COMPONENT(ShakeCamera);

void ShakeCamera::Describe(Fields& f) {
  f("shakeAmount", shakeAmount)("shakeDuration", shakeDuration);
}

void ShakeCamera::Awake() {
  Instance = this;
  _camera = object()->At<Camera>("");
}

void ShakeCamera::StartShake() {
  platform().device->Vibrate();
  if (!isRunning) StartRoutine(Shake());
}

Routine ShakeCamera::Shake() {
  isRunning = true;
  float frameTime = 0;
  for (float remaining = shakeDuration; remaining > kNegligibleSeconds;) {
    remaining -= Time::delta();
    frameTime += Time::delta();
    // Limits the jolts to fewer than 45 a second, however fast the frames come.
    if (frameTime > kJoltSeconds) {
      frameTime = 0;
      _camera->viewport = {Random::Range(0.f, shakeAmount), Random::Range(0.f, shakeAmount), 1, 1};
    }
    co_await NextFrame();
  }
  Settle();
}

void ShakeCamera::Settle() {
  _camera->viewport = {0, 0, 1, 1};
  isRunning = false;
}

}  // namespace lumora
