// The run camera: it sways beside the idle runner, chases it into place when a run starts, follows
// it, and makes the excursions of a boss fight and of a hunt's finish.
#pragma once

#include "runner/main_character.h"

namespace lumora {

class Camera;
class Image;

class CameraControl : public Behaviour {
 public:
  enum class enumCameraState {
    cameraStateBegin,
    cameraStateChase,
    cameraStateFollow,
    cameraStateDie,
    cameraStateIntro,
    cameraEndSpecial,
    cameraEndLevelBase,
    cameraHitBoss,
  };
  enum class DirectionScroll { SCROLL_NONE, SCROLL_LEFT, SCROLL_RIGHT };
  enum class TouchState { TOUCH_NONE, TOUCH_DRAG, TOUCH_UP };
  using enum enumCameraState;

  static inline Ref<CameraControl> _this;

  void Describe(Fields& f) override;
  void OnTriggerEnter(Collider& other) override;

  // Takes the camera's offset and pitch from where the scene put it.
  void Init();
  void BeginRotate() { Enter(cameraStateBegin, kStarting); }
  void StartFollow() { Enter(cameraStateChase, kStarting); }
  void SetCameraFollow() { _cameraState = cameraStateFollow; }
  void Die(bool isMove);
  void EndIntroMode() { Die(false); }
  void SetRevive();
  void SetEndLevel(MainCharacter::enumTypeDie type);
  void SetStartEndLevel();
  void SetStartNormal();
  void StartHitBossCamera() { Enter(cameraHitBoss, kStarting); }
  void ExitHitBossCamera() { Enter(cameraHitBoss, kReturning); }
  void UpdateFollowLevelMode();

  enumCameraState state() const { return _cameraState; }
  bool IsValidForPauseHud() const;
  void SetPostEffect();
  void EnableBlurCamera(bool highPriority);
  void DisableBlurCamera(bool highPriority);

  Ref<Object> _transform;
  Ref<Camera> _camera;

  float SpeedRotate = 5;
  float FlyModeAngle = 70;
  float FlyModeDistance = 10;
  float OnGroundDistance = 5;
  float SpeedMoveDistance = 1;
  float TimeMoveCamera = 2;
  float SpeedGoToLevel = 1.1f;
  float maxRoateSpeedInAngle = 10;

 private:
  // The steps inside a state.
  static constexpr int kWaiting = -1, kStarting = 0, kUnderWay = 1, kClosingIn = 2;
  static constexpr int kReturning = 10, kOver = 11;

  // The pull-back at the end of a hunt.
  struct varEffectDie {
    float speedMove = 0;
    float currentTime = 0;
    Vec3 MainCharDieForward{0};
  };

  void Awake() override;
  void LateUpdate() override;
  void Enter(enumCameraState state, int subState);
  void ReSpawn();
  void DieFinish();
  Vec3 RunnerPosition() const;
  Vec3 OffsetPoint() const { return RunnerPosition() + _offset; }
  bool MoveTo(Vec3 goal, float most);
  void LookAtTarget();

  void UpdateBegin(float dt);
  void UpdateChase(float dt);
  void UpdateFollow(float dt);
  void UpdatePullBack(float goal, float dt);
  void UpdateEndSpecial(float dt);
  void UpdateEndLevelBase();
  void UpdateHitBoss(float dt);

  Ref<MainCharacter> _mainChar;
  Ref<Object> _lookatTarget;
  Ref<Image> blurImage;
  Ref<Component> dofEffect, bloomEffect;

  bool _isInited = false;
  enumCameraState _cameraState = cameraStateBegin;
  int _cameraSubState = 0;
  Vec3 _offset{0};
  float _cameraBaseFar = 0;
  float _baseAngleX = 0, _currentAngleX = 0;
  float _baseDistance = 0, _currentDistance = 0, _currentTime = 0;

  Vec3 _startEffectBasePosition{0};
  float _effectBeginAngleY = 0;
  float _qStartAngleSet = 90;
  int mutil = 1;  // The direction of the sway.

  Vec3 _portalStart{0};
  float _currentTimeEffectBegin = 0;
  float SpeedGoTo = 15;

  varEffectDie _varEffectDie;
  MainCharacter::enumTypeDie _specialTypeEnd = MainCharacter::enumTypeDie::NONE;
  float _oldAngle = 0, _distance = 0, posY = 0;  // The orbit at a level's end.
  bool _blockPriority = false;
};

}  // namespace lumora
