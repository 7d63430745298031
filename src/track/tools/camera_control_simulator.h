// Follows the preview runner, and looks down on it while it flies. Its geometry is in MathUtil.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class MainCharacterSimulator;

class CameraControlSimulator : public Behaviour {
 public:
  void Describe(Fields& f) override;
  void SnapToCorrect();

 private:
  void OnStart() override { Init(); }
  void LateUpdate() override;
  void Init();
  void UpdateDistance(float goal, float dt);

  Ref<MainCharacterSimulator> _mainChar;
  Ref<Object> _lookatTarget;
  bool IsConfigTarget = false;  // Keeps its pitch on the target.
  float SpeedRotate = 5;
  float FlyModeAngle = 75;
  float FlyModeDistance = 10;
  float OnGroundDistance = 10;
  float SpeedMoveDistance = 1;
  float TimeMoveCamera = 0.5f;

  Vec3 _offset{0};
  float _baseXPos = 0;
  float _baseAngleX = 0, _currentAngleX = 0;
  float _baseDistance = 0, _currentDistance = 0, _currentTime = 0;
};

}  // namespace lumora
