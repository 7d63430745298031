// Draws the arc of a jump, as an aid to placing hints: A records one, W moves it to `NewPos`.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class LineRenderer;
class Rigidbody;

class GenerateJumpCurve : public Behaviour {
 public:
  void Describe(Fields& f) override;
  void GetCurve();
  void AdjustLineToNewPos(Vec3 startPos);

 private:
  void OnStart() override;
  void Update() override;
  void FixedUpdate() override;

  Ref<Rigidbody> rigidbody;
  Ref<LineRenderer> line;
  Ref<Object> NewPos;
  float SpeedMove = 20;
  float _currentMultiplyOnAirSpeedNow = 1;
  float JumpForce = 1200;
  float GraviryForce = 3000;
  bool enableUpdate = false;
  std::vector<Vec3> positions;
  double startTime = 0;
};

}  // namespace lumora
