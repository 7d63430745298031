// The runner of a level-design scene: a plain form of the run's physics, steered with A and D. It
// takes every hint as a long jump, and cannot die.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class CharacterModel;
class DiffSegParams;
class PathModelCurve;
class Rigidbody;

class MainCharacterSimulator : public Behaviour {
 public:
  enum class CharacterStateMode { CHARACTER_STATE_NORMAL_MODE, CHARACTER_STATE_FLY_MODE };
  enum class ControlType { CONTROL_TYPE_MOVE, CONTROL_TYPE_ROTATE };
  enum class PlayerState { RUN, ON_AIR };
  using enum CharacterStateMode;
  using enum ControlType;
  using enum PlayerState;

  static constexpr std::string_view tagGround = "Ground";
  static constexpr std::string_view taghintHighJump = "hintHighJump";
  static constexpr std::string_view taghintShortJump = "hintShortJump";
  static constexpr std::string_view tagcoinMagnus = "coinMagnus";
  static constexpr std::string_view tagcoinObstacle = "coinObstacle";
  static constexpr std::string_view tagendMarkerForceCam = "endMarkerForceCam";
  static constexpr std::string_view tagbeginCurve = "beginCurve";
  static constexpr std::string_view tagendCurve = "endCurve";
  static constexpr std::string_view tagPortal = "Portal";
  static constexpr int MAX_POINT = 300;
  static inline Ref<MainCharacterSimulator> instance;

  void Describe(Fields& f) override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;

  // Takes the pace of the course's first segment.
  void LoadPlayerConfig(const DiffSegParams& course);
  void TouchLeftBegin() { _isMoveLeft = true, IsMoveRight = false; }
  void TouchLeftEnd() { _isMoveLeft = false; }
  void TouchRightBegin() { IsMoveRight = true, _isMoveLeft = false; }
  void TouchRightEnd() { IsMoveRight = false; }
  void Jump();
  void JumpEnd() {}
  bool IsGround() const { return _playerState == RUN; }
  bool IsFlyMode() const { return _characterStateMode == CHARACTER_STATE_FLY_MODE; }

  // The model and the trail: main_character_simulator_model.cpp. Indices count from 0.
  // Answers the model's unseen twin.
  Ref<CharacterModel> InitModel(int index, int skin);
  Ref<CharacterModel> GetCharacterModel(int index, int skin) const;
  static std::string GetNameModel(int index, int skin);
  static std::string GetNameAvatar(int index, int skin);
  // Keeps the trail as a line that begins at `_startJumpPoint`; nothing for a very short one.
  Ref<Object> CreateJumpLine();

  float speedMove = 20;
  float currentJumpForce = 1200;
  float _gravity = 35;
  float _currentMultiplyOnAirSpeedNow = 1;
  float _currentForceGravityNow = 3000;
  float _currentAcceletaionSpeed = 6.5f;  // Sideways, as is the next.
  float _currentAcceletaionSpeedMoveOnAir = 14;
  float EffectGroundTurnLRMaxAngle = 20;
  float EffectGroundTurnLRSpeedTurn = 200;
  float deviceTilt = 0;  // The device's sideways acceleration, in g. A desktop lies still.
  Vec3 JumpPoint{0, 1, 0};
  Ref<Object> _trailEffect;
  Ref<Object> _portalBack, _portalReset;
  int _debugChar = -1, _debugSkin = -1;  // From 1; they stand in for the first character.
  Vec3 _startJumpPoint{0};
  float SpeedPushRotate = 5;
  float CurveDeltaSpeed = 1.5f;
  float TimeToAutoPass = 0.8f;  // The share of a turn after which it finishes by itself.

 private:
  enum class Hold { NotYet, Held, Released, AutoPass };
  struct varEffectGroundTurnLR {
    float _baseY = 0, _currentY = 0;
    Ref<Object> _animTransform;
  };

  void Awake() override { instance = this; }
  void OnStart() override { InitSimulator(); }
  void Update() override;
  void FixedUpdate() override;
  void InitSimulator();
  void OnUpdateStateMove();
  void OnUpdateRotate(float dt);
  void JoinCurve();
  void FollowCurve();
  Vec3 ForwardVelocity() const;
  void Lean(float goal, float dt);
  void PickJumpAnimations();
  int getValidCountTrail() const;

  bool _isMoveLeft = false, IsMoveRight = false;
  Ref<Rigidbody> _rigidbody;
  CharacterStateMode _characterStateMode = CHARACTER_STATE_NORMAL_MODE;
  ControlType _controlType = CONTROL_TYPE_MOVE;
  PlayerState _playerState = RUN;
  int groundContacts_ = 0;

  Ref<CharacterModel> _currentCharacterModel;
  Ref<Object> _currentModel;
  std::vector<Ref<Rigidbody>> _childRigidBodiesRagdoll;
  varEffectGroundTurnLR _varEffectGroundTurnLR;
  std::string _animShortBegin, _animShortEnd, _animLongBegin = "JumpBegin";
  std::array<Vec3, MAX_POINT> trailRecorder{};

  Ref<PathModelCurve> CurrentPathModelCurve;
  Hold IsFirstHoldInCurvePathState = Hold::NotYet;
  // Seconds: of the heading's turn since the latest hold, and of the whole way round.
  float _currentTimeRotateChar = 0, _currentTimeNeedRotateChar = 0;
  float _currentTimeRotate = 0, TimeRotate = 0;
};

}  // namespace lumora
