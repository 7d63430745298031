// The run camera's set-up and changes of state.
#include "runner/camera_control.h"

#include "core/event_center.h"
#include "core/game_manager_conrol.h"
#include "engine/render/camera.h"
#include "engine/render/image_effect.h"
#include "engine/ui/image.h"
#include "runner/math_util.h"
#include "services/quality/quality_manager.h"
#include "track/sky/cloud_config.h"

namespace lumora {
namespace {

// The menu position: further out and lower than the offset, and a quarter turn round.
constexpr float kMenuOffsetFactor = 4;
constexpr float kMenuDrop = 11;
constexpr float kMenuYaw = -90;
constexpr float kExtraFar = 100;

// The speed at the start only; UpdateEndSpecial lets it die away.
constexpr float kPullBackSpeed = 10;
constexpr float kBlurAlpha = 0.75f;

}  // namespace

LUMORA_COMPONENT(CameraControl);

void CameraControl::Describe(Fields& f) {
  f("_mainChar", _mainChar)("_lookatTarget", _lookatTarget)("blurImage", blurImage);
  f("SpeedRotate", SpeedRotate)("FlyModeAngle", FlyModeAngle);
  f("FlyModeDistance", FlyModeDistance)("OnGroundDistance", OnGroundDistance);
  f("SpeedMoveDistance", SpeedMoveDistance)("TimeMoveCamera", TimeMoveCamera);
  f("SpeedGoToLevel", SpeedGoToLevel)("maxRoateSpeedInAngle", maxRoateSpeedInAngle);
}

void CameraControl::Awake() {
  _this = this;
  _transform = object();
  _camera = object()->At<Camera>("");
}

void CameraControl::Init() {
  // The offset, pitch and far plane must be read before ReSpawn, which moves the camera and widens
  // the far plane. _isInited comes last and lets LateUpdate begin.
  _offset = _transform->position() - RunnerPosition();
  _baseAngleX = -MathUtil::GetAngleXOfTwoTransform(*_transform, *_lookatTarget);
  _cameraBaseFar = _camera->farClip;
  ReSpawn();
  _isInited = true;
}

void CameraControl::Enter(enumCameraState state, int subState) {
  _cameraState = state;
  _cameraSubState = subState;
}

// Works from the values that Init captured and not from the present ones, so repeated calls do not
// add up.
void CameraControl::ReSpawn() {
  _currentTime = _baseDistance = _currentDistance = 0;
  _currentAngleX = _baseAngleX;
  Enter(cameraStateBegin, kWaiting);
  _camera->farClip = _cameraBaseFar + kExtraFar;
  // An offset of {0, 5, -8} gives a point {0, 9, -32} from the runner: four times the offset,
  // lowered by 11. The quarter turn then carries it round to the runner's side.
  _startEffectBasePosition = RunnerPosition() + _offset * kMenuOffsetFactor - kUp * kMenuDrop;
  _effectBeginAngleY = kMenuYaw;
  _transform->SetPosition(MathUtil::RotatePointAroundPoint(
      _startEffectBasePosition, RunnerPosition(), {0, _effectBeginAngleY, 0}));
  LookAtTarget();
}

// With isMove the camera merely stops, since LateUpdate does nothing in cameraStateDie. Otherwise
// DieFinish returns it to the menu position within this call, and the state ends as
// cameraStateBegin.
void CameraControl::Die(bool isMove) {
  _cameraState = cameraStateDie;
  if (!isMove) DieFinish();
}

void CameraControl::DieFinish() {
  CloudConfig::Instance->SetUpdate();
  ReSpawn();
}

// The order matters: ReSpawn resets angle and distance but also enters cameraStateBegin, which
// SetCameraFollow then overrides. The next follow update places the camera by the runner without a
// chase.
void CameraControl::SetRevive() {
  ReSpawn();
  SetCameraFollow();
}

void CameraControl::SetEndLevel(MainCharacter::enumTypeDie type) {
  if (type == MainCharacter::enumTypeDie::FinishLevel) return;
  // The forward direction is stored now, so the pull-back keeps a straight line even if the runner
  // turns. UpdateEndSpecial passes the stored type to OnDie when the time is up.
  _varEffectDie = {kPullBackSpeed, 0, _mainChar->object()->forward()};
  Enter(cameraEndSpecial, kUnderWay);
  _specialTypeEnd = type;
  EventCenter::BroadCast(EventTypes::THEnd);
}

void CameraControl::SetStartEndLevel() {
  BeginRotate();
  _effectBeginAngleY = _qStartAngleSet;
}

void CameraControl::SetStartNormal() {
  BeginRotate();
  _effectBeginAngleY = 0;
}

void CameraControl::OnTriggerEnter(Collider& other) {
  if (other.object()->tag == "ChangeTheme") GameManagerConrol::Instance->ChangeThemeWhenHitTag();
}

bool CameraControl::IsValidForPauseHud() const {
  return _cameraState != cameraStateDie && _cameraState != cameraEndSpecial;
}

void CameraControl::SetPostEffect() {
  dofEffect = object()->Get<DepthOfField>();
  bloomEffect = object()->Get<Bloom>();
  QualityManager::Instance().EnablePostProcessEffect(bloomEffect, dofEffect);
}

void CameraControl::EnableBlurCamera(bool highPriority) {
  // A high-priority request sticks through later low-priority ones, and is recorded even when
  // there is no image.
  _blockPriority |= highPriority;
  if (!blurImage) return;
  blurImage->object()->SetActive(true);
  blurImage->color.a = kBlurAlpha;
}

void CameraControl::DisableBlurCamera(bool highPriority) {
  if (highPriority) _blockPriority = false;
  // After EnableBlurCamera(true), a low-priority call stops here and the blur stays; a
  // high-priority call has just lifted the block and goes on to hide the image.
  if (_blockPriority || !blurImage) return;
  blurImage->color.a = 0;
  blurImage->object()->SetActive(false);
}

}  // namespace lumora
