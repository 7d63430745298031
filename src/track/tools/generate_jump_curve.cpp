/*
 * Throws a body upwards on a key press, carries it forward under the jump's forces and notes its
 * position at each physics step. When the time is up, the body stops and the recorded path becomes
 * the line, which a second key can then shift.
 */
#include "track/tools/generate_jump_curve.h"

#include "engine/animation/line_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "runner/main_character.h"

namespace lumora {
namespace {

constexpr float kRecordingSeconds = 5;

}  // namespace

LUMORA_COMPONENT(GenerateJumpCurve);

void GenerateJumpCurve::Describe(Fields& f) {
  f("rigidbody", rigidbody)("line", line)("NewPos", NewPos);
  f("SpeedMove", SpeedMove)("_currentMultiplyOnAirSpeedNow", _currentMultiplyOnAirSpeedNow);
  f("JumpForce", JumpForce)("GraviryForce", GraviryForce);
}

void GenerateJumpCurve::OnStart() { rigidbody->useGravity = false; }

void GenerateJumpCurve::Update() {
  if (input::KeyPressed('a')) GetCurve();
  if (input::KeyPressed('w')) AdjustLineToNewPos(NewPos->position());
}

void GenerateJumpCurve::GetCurve() {
  rigidbody->useGravity = true;
  rigidbody->AddForce(kUp * JumpForce);
  // A press during a recording starts it over: the clock restarts and the points so far are
  // dropped.
  enableUpdate = true;
  startTime = Time::now();
  positions.clear();
}

void GenerateJumpCurve::AdjustLineToNewPos(Vec3 startPos) {
  if (line->points.empty()) return;
  // Taken before the loop, which moves the first point as well; the whole arc shifts without
  // changing shape.
  const Vec3 shift = startPos - line->points.front();
  for (Vec3& point : line->points) point += shift;
}

void GenerateJumpCurve::FixedUpdate() {
  if (!enableUpdate) return;
  if (Time::now() - startTime > kRecordingSeconds) {
    enableUpdate = rigidbody->useGravity = false;
    rigidbody->Halt();
    // The line keeps its former arc until a recording is complete.
    line->points = positions;
    return;
  }
  const float stride = SpeedMove * _currentMultiplyOnAirSpeedNow * Time::step();
  rigidbody->MovePosition(rigidbody->position() + kForward * stride);
  // The extra pull waits until the body falls faster than this threshold, so the rise is shaped by
  // gravity and JumpForce alone.
  if (rigidbody->velocity.y < MainCharacter::kFallingSpeed) {
    rigidbody->AddForce(-kUp * GraviryForce * Time::step());
  }
  positions.push_back(rigidbody->position());
}

}  // namespace lumora
