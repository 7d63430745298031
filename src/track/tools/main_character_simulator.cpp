/*
 * Runs the preview runner as a small state machine. Update turns keys into left and right flags,
 * and FixedUpdate spends them either on free running or on following a curve. Physics callbacks
 * switch the states: ground contacts decide between running and airborne, and trigger volumes
 * start jumps, begin and end curves, hide coins, start fly mode or send the runner back through
 * the portal. InitSimulator must come first, since the movement code uses the body and model it
 * sets up.
 */
#include "track/tools/main_character_simulator.h"

#include "data/save/save_game.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "runner/character_model.h"
#include "track/pickups/group_coin_obstacle.h"
#include "track/roads/path_model_curve.h"
#include "track/segments/diff_seg_params.h"

namespace lumora {
namespace {

constexpr float kTunedStep = 0.02f;  // A jump's force is meant for one step of this length.
constexpr std::string_view kPooledHintTag = "HintHighJumpModel";

}  // namespace

LUMORA_COMPONENT(MainCharacterSimulator);

void MainCharacterSimulator::Describe(Fields& f) {
  f("speedMove", speedMove)("currentJumpForce", currentJumpForce)("_gravity", _gravity);
  f("_currentMultiplyOnAirSpeedNow", _currentMultiplyOnAirSpeedNow);
  f("_currentForceGravityNow", _currentForceGravityNow);
  f("_currentAcceletaionSpeed", _currentAcceletaionSpeed);
  f("_currentAcceletaionSpeedMoveOnAir", _currentAcceletaionSpeedMoveOnAir);
  f("EffectGroundTurnLRMaxAngle", EffectGroundTurnLRMaxAngle);
  f("EffectGroundTurnLRSpeedTurn", EffectGroundTurnLRSpeedTurn);
  f("JumpPoint", JumpPoint)("_trailEffect", _trailEffect)("_startJumpPoint", _startJumpPoint);
  f("_portalBack", _portalBack)("_portalReset", _portalReset);
  f("_debugChar", _debugChar)("_debugSkin", _debugSkin);
  f("SpeedPushRotate", SpeedPushRotate)("CurveDeltaSpeed", CurveDeltaSpeed);
  f("TimeToAutoPass", TimeToAutoPass);
}

void MainCharacterSimulator::InitSimulator() {
  _controlType = CONTROL_TYPE_MOVE;
  _rigidbody = object()->GetOrAdd<Rigidbody>();
  // Jump scales this direction by the force, so its length must be one or it would alter the
  // jump's strength.
  JumpPoint = Normalized(JumpPoint);
  // This sets gravity for the whole physics world, not just for the runner.
  physics::gravity = -kUp * _gravity;
  const SaveGame& save = *SaveGame::_this;
  const auto twin = InitModel(save.GetCharacterPlaying(), save.GetSkinCharacterPlaying());
  _currentCharacterModel->_animator->SetBool("HasStartGameNoZ", true);
  twin->_animator->SetBool("HasStartGame", true);
}

void MainCharacterSimulator::LoadPlayerConfig(const DiffSegParams& course) {
  // Throws if the course has no segments.
  const SegConfig& segment = course._listSeg.at(0);
  speedMove = segment.SpeedMove;
  currentJumpForce = segment.JumpForce;
  _currentForceGravityNow = segment.ForceGravity;
  _currentMultiplyOnAirSpeedNow = segment.MultiplyOnAirSpeed;
}

void MainCharacterSimulator::Update() {
  if (input::KeyPressed('a')) TouchLeftBegin();
  if (input::KeyReleased('a')) TouchLeftEnd();
  if (input::KeyPressed('d')) TouchRightBegin();
  if (input::KeyReleased('d')) TouchRightEnd();
}

void MainCharacterSimulator::FixedUpdate() {
  _controlType == CONTROL_TYPE_MOVE ? OnUpdateStateMove() : OnUpdateRotate(Time::step());
}

Vec3 MainCharacterSimulator::ForwardVelocity() const {
  return object()->forward() * speedMove * (IsGround() ? 1 : _currentMultiplyOnAirSpeedNow);
}

void MainCharacterSimulator::Lean(float goal, float dt) {
  auto& [baseY, currentY, model] = _varEffectGroundTurnLR;
  // At 200 degrees a second and a step of 0.02 s the lean moves 4 degrees, so a full 20 takes five
  // steps. The base angle is added afterwards and stays untouched.
  currentY = MoveTowards(currentY, goal, EffectGroundTurnLRSpeedTurn * dt);
  model->SetLocalEulerAngles(kUp * (baseY + currentY));
}

void MainCharacterSimulator::OnUpdateStateMove() {
  const float dt = Time::step();
  Lean(EffectGroundTurnLRMaxAngle * deviceTilt, dt);
  const float sideways = IsGround() ? _currentAcceletaionSpeed : _currentAcceletaionSpeedMoveOnAir;
  // The flags subtract to 1 for right, -1 for left and 0 for neither.
  const Vec3 side = object()->right() * float(IsMoveRight - _isMoveLeft);
  _rigidbody->MovePosition(_rigidbody->position() + (ForwardVelocity() + side * sideways) * dt);
  // The added pull acts only on the way down, making the fall steeper than the rise.
  if (!IsGround() && _rigidbody->velocity.y < 0) {
    _rigidbody->AddForce(-kUp * _currentForceGravityNow * dt);
    _currentCharacterModel->_animator->Play("JumpMid");
  }
}

void MainCharacterSimulator::OnUpdateRotate(float dt) {
  const bool right =
      CurrentPathModelCurve->_currentTypeTurn == PathModelCurve::enumTypeTurn::TurnRight;
  // Only the key that matches the curve's direction counts as holding.
  const bool held = right ? IsMoveRight : _isMoveLeft && !IsMoveRight;
  Hold& hold = IsFirstHoldInCurvePathState;
  _currentTimeRotate += dt;
  _currentTimeRotateChar += dt;
  if (held || hold == Hold::AutoPass) {
    // Both a first hold and a renewed one must find their place on the curve; a continued hold
    // goes straight to following it.
    if (hold == Hold::NotYet || hold == Hold::Released) JoinCurve();
    FollowCurve();
  } else {
    // Letting go before the automatic part sends the runner straight ahead, and marks the next
    // hold as one that has to rejoin.
    if (hold == Hold::Held) hold = Hold::Released;
    _rigidbody->MovePosition(_rigidbody->position() + ForwardVelocity() * dt);
  }
  Lean(0, dt);
}

void MainCharacterSimulator::JoinCurve() {
  PathModelCurve& curve = *CurrentPathModelCurve;
  // The exchange marks the hold as under way and still tells whether it is the first on this
  // curve.
  const bool first = std::exchange(IsFirstHoldInCurvePathState, Hold::Held) == Hold::NotYet;
  float turned = 0, seconds = 0;
  curve.InitPoint(*object(), speedMove * CurveDeltaSpeed, first, turned, seconds);
  // The length of the whole turn is fixed by the first hold; later ones only change the place
  // within it.
  if (first) TimeRotate = seconds;
  curve._baseAngle = object()->eulerAngles().y;
  // InitPoint reports the share already turned. With a turn of 2 s and a share of 0.25, the path
  // resumes at 0.5 s and the heading has 1.5 s left, so both finish together.
  _currentTimeRotate = turned * TimeRotate;
  _currentTimeRotateChar = 0;
  _currentTimeNeedRotateChar = TimeRotate - _currentTimeRotate;
}

void MainCharacterSimulator::FollowCurve() {
  const PathModelCurve& curve = *CurrentPathModelCurve;
  // A turn without duration counts as complete, which avoids dividing by zero.
  const float done = TimeRotate > 0 ? _currentTimeRotate / TimeRotate : 1;
  if (done >= TimeToAutoPass) IsFirstHoldInCurvePathState = Hold::AutoPass;
  const Vec3 point = curve.GetCurrentPosition(done);
  // Height is left to the physics, so the curve steers only across the ground.
  _rigidbody->MovePosition({point.x, _rigidbody->position().y, point.z});
  // Once the path is complete its own share is used, because a hold that joins at the very end
  // leaves no time to divide by.
  const float turned = done < 1 ? _currentTimeRotateChar / _currentTimeNeedRotateChar : done;
  object()->SetEulerAngles(kUp * LerpAngle(curve._baseAngle, curve._targetAngle, turned));
  if (turned >= 1) _controlType = CONTROL_TYPE_MOVE;
}

void MainCharacterSimulator::Jump() {
  log::Info("Fire Jump");
  // Must precede the restart below, as it may choose another opening animation.
  PickJumpAnimations();
  // The force acts for a single step, so a shorter step needs more of it: at 0.01 s, 1200 becomes
  // 2400 and the push stays the same.
  _rigidbody->AddForce(JumpPoint * currentJumpForce * (kTunedStep / Time::step()));
  _currentCharacterModel->_animator->Restart(_animLongBegin);
}

void MainCharacterSimulator::OnCollisionEnter(const Collision& collision) {
  if (collision.object->tag != tagGround) return;
  ++groundContacts_;
  _playerState = RUN;
  // Touching ground is also what ends fly mode.
  _characterStateMode = CHARACTER_STATE_NORMAL_MODE;
  _currentCharacterModel->_animator->SetEnabled(true);
  _currentCharacterModel->_animator->Play("Run");
}

// At a seam it leaves one tile while it stands on the next.
void MainCharacterSimulator::OnCollisionExit(const Collision& collision) {
  if (collision.object && collision.object->tag == tagGround && --groundContacts_ == 0) {
    _playerState = ON_AIR;
  }
}

void MainCharacterSimulator::OnTriggerEnter(Collider& other) {
  const Ref<Object> volume = other.object();
  const std::string& tag = volume->tag;
  if (tag == taghintHighJump || tag == taghintShortJump || tag == kPooledHintTag) {
    Jump();
  } else if (tag == tagcoinMagnus || tag == tagcoinObstacle) {
    // A coin from the pool lies in no group.
    const Ref<GroupCoinObstacle> group = volume->GetInParent<GroupCoinObstacle>();
    (group ? group->object() : volume)->SetActive(false);
  } else if (tag == tagbeginCurve) {
    const Ref<PathModelCurve> curve = volume->GetInParent<PathModelCurve>();
    // Other volumes with this tag inside the curve are ignored; only its own starting volume may
    // begin the turn.
    if (!curve || curve->_beginCurve.get() != volume.get()) return;
    CurrentPathModelCurve = curve;
    _controlType = CONTROL_TYPE_ROTATE;
    // Clears what the previous curve left, so that the next hold measures this turn's duration.
    IsFirstHoldInCurvePathState = Hold::NotYet;
  } else if (tag == tagendCurve && _controlType == CONTROL_TYPE_ROTATE) {
    _playerState = RUN;
    _controlType = CONTROL_TYPE_MOVE;
    _rigidbody->velocity = Vec3{0};
  } else if (tag == tagendMarkerForceCam) {
    _characterStateMode = CHARACTER_STATE_FLY_MODE;
  } else if (tag == tagPortal) {
    // Stops the body first, so it doesn't carry its speed to the reset point.
    _rigidbody->Halt();
    _rigidbody->SetPosition(_portalReset->position());
  }
}

}  // namespace lumora
