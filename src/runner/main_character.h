// The player's runner. It runs along +z by itself, jumps where the road says so and is only ever
// steered. Each concern below has its own main_character_*.cpp.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "data/save/relic_record.h"
#include "engine/base/date_time.h"
#include "engine/base/signal.h"
#include "engine/physics/physics.h"
#include "engine/scene/behaviour.h"
#include "track/pickups/item_config.h"

namespace lumora {

class Animator;
class BirdFollow;
class CharacterModel;
class Light;
class PathModel;
class Rigidbody;
class RoadModel;
struct SegConfig;

class MainCharacter : public Behaviour {
 public:
  enum class enumCharacterState {
    CHARACTER_STATE_RUN,
    CHARACTER_STATE_JUMP_START,  // In a short jump or a flip.
    CHARACTER_STATE_ON_AIR,      // In a long jump or a fall.
    CHARACTER_STATE_DIE,
    CHARACTER_STATE_REVIVE,
  };
  enum class enumTypeJump { TYPE_JUMP_SHORT, TYPE_JUMP_FLIP, TYPE_JUMP_LONG };
  enum class enumTypeDie {
    NONE,
    HitObstacleWhenLongJump,
    MissThePlatform,
    HitObstacleWhenShortJump,
    HitObstacleWhenRun,
    EndSpecialEvent,
    FinishLevel,
    FailLevel,
    WannaBack,
  };
  enum class enumTypeTrickShot {
    CollectCompleteFormOfCoin,
    PassThroughCanyon,
    PerformPerfectJump,
    LandInTheMiddleOfThePlatform,
    None,
  };
  using enum enumCharacterState;
  using enum enumTypeJump;

  struct varEffectGroundTurnLR {
    float _baseY = 0;
    float _currentY = 0;
    Ref<Object> _animTransform;
  };
  struct varStartEffect {
    static constexpr int kIdle = 0, kAnimation = 1, kRunUp = 2, kRunning = 10;
    int StartState = kIdle;
    float OffsetZ = 0;
    float TimeDelta = 0;
  };
  struct varTrickShot {
    int statePerfectJump = 0;
  };

  static constexpr float jumpDieTime = 6;
  // A jump is short when there is ground this far ahead and at most this far down.
  static constexpr float kProbeAhead = 10, kProbeDepth = 3;
  // A body that sinks faster than this is falling.
  static constexpr float kFallingSpeed = -0.02f;

  static inline Ref<MainCharacter> _this;

  void Describe(Fields& f) override;

  // A run's life.
  void Reset();
  void StartGame();
  void TearDown();
  void RePosition();
  void ConfigCharacterEnvironment();
  void MainCharacterUpdate(float deltaTime);
  enumCharacterState _characterState() const { return _localCharacterState; }
  bool IsDie() const { return _localCharacterState == CHARACTER_STATE_DIE; }
  bool IsFly() const { return _localCharacterState == CHARACTER_STATE_ON_AIR; }
  bool IsGround() const { return _localCharacterState == CHARACTER_STATE_RUN; }
  bool IsAirborne() const { return IsFly() || _localCharacterState == CHARACTER_STATE_JUMP_START; }
  bool IsCharacterRunning() const;

  // Movement and roads.
  void SetEndCinematic();
  void ConfigSpeedForRoad(Ref<RoadModel> road);
  static Ref<RoadModel> FindCurrentRoadRecursively(Ref<Object> ground);
  static Ref<RoadModel> getRootRoadModel(Ref<Object> go);
  void SetCurrentRoad() {}
  Vec3 GetMovePositionToCenter() const;

  // Jumps and landings.
  void Jump();
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;

  // Death and revival.
  void OnDie(enumTypeDie typeDie);
  void EndLevelBase(enumTypeDie typeDie) { OnDie(typeDie); }
  void SetRevive();
  void OnEndRunPart2();

  // Triggers, pickups and the boss.
  void OnTriggerEnter(Collider& other) override;
  void OnTakeTrophy(ItemConfig::TypeItem type, int value);
  void OnTriggerCoinObstacle(bool isTrickShot);
  void StartBossAttack();
  void AddAttackBossWeapon();
  void BossStoneMoveCamera();
  void HitBossOver();
  void UpdateBossHp();
  void StartPlayEvent();

  // Score and quests. A `headStart` other than 0 marks an amount as the run's total so far.
  void AddScore(double scoreAdd, int headStart);
  float GetMultiScore(enumTypeTrickShot trickSort);
  void CompleteTrickShot(enumTypeTrickShot type);
  void AddCoinTrickShot(double value);
  void AddDistance(double distance, int headStart);
  double GetCurrentDistance() const { return _currentDistance; }
  void ResumeCombo() {}
  void CheckQuestCoin(double coinAdd);
  void CheckRelicQuest(double value, SaveGame::Relic::TypeQuest type, int headStart);
  static int GetRelicCheckQuest(int character);
  static float GetValueRelic(SaveGame::Relic::typeRelic type);
  double GetValueRelicQuest() const;
  void GetQuestValue() { oldValueRelicQuest = GetValueRelicQuest(); }
  static bool isMarsMap();
  static bool isJungleMap();
  static bool isIceMap();
  static bool isLightMap();
  static bool isDarkMap();
  static bool isVolcanoMap();

  // Boosts and the pause.
  void StartBoost();
  void ResetBoost();
  void SetScoreHeadStart(int /*lvl*/) {}
  void StartSlow();
  void EndSlow();
  void StarCoinMagnet();
  void EndCoinMaget();
  bool IsUseCoinMagnet() const;
  void StartInvincible();
  void EndInvincible();
  void StarPassObstacle();
  void EndPassObstacle();
  void PauseGame();
  void ResumeGame();
  // During a pause, this is the time scale that the run will resume at.
  float RunTimeScale() const;
  void SetRunTimeScale(float scale);

  // The model and its companions. Indices count from 0; a missing model gives an empty handle.
  static Ref<CharacterModel> GetCharacterModel(int index, int skin);
  void InitModel(int index, int skin);
  void ActiveRockMonkey(bool active);
  void UpdateShadow(bool isShadow);
  void InitPet();
  void SetPetRun();

  Signal<enumTypeJump, Vec3> onLanding;
  Signal<> onJump;
  Signal<> onStartRun;  // At each revive.
  Signal<> oncharDie;
  Signal<> oncharIdle;

  Ref<Object> _transform;
  Ref<Rigidbody> _rigidbody;
  Ref<BoxCollider> _charCollider;
  Ref<Light> MainLight;
  Ref<CharacterModel> _currentCharacterModel;
  Ref<BirdFollow> _birdModel;
  Ref<RoadModel> CurrentRoad;
  Ref<PathModel> CurrentPath;

  // Tuning. The steering step of TestInputClick is multiplied by the two drag speeds.
  float EffectBeginSpeedStart = 0.8f;
  float EffectBeginTimeToMaxSpeed = 2;
  float MoveSpeedXGround = 200;
  float MoveSpeedXAir = 300;
  float DragSpeedGround = 15;
  float DragSpeedAir_Long = 100;
  float GroundYAngleMax = 30;
  float GroundTurnMulti = 50;
  float GroundTurnSpeed = 200;
  float GroudnTurnBackSpeed = 50;
  float AirYAngleMax = 40;
  float AirTurnMulti = 70;
  float AirTurnSpeed = 200;
  float AirTurnBackSpeed = 50;
  float CurveDeltaSpeed = 1.5f;
  Vec3 JumpDir{0, 1, 0};
  // The head start's growth and decay a second, the z at which it turns, and its top speed.
  float a_1 = 0.5f, a_2 = 0.8f, a_3 = 470, a_4 = 150;

  // The values in force, from the segment or the road.
  float _currentSpeedMove = 0;
  float _currentMultiplyOnAirSpeed = 1;
  float _currentMultiplyOnAirShortJumpSpeed = 1;
  float _currentMultiplyOnAirSpeedNow = 1;
  float _currentJumpForce = 0;
  float _currentJumpForceShortJump = 0;
  float _currentForceGravity_ = 0;
  float _currentForceGravityShortJump = 0;
  float _currentForceGravityNow = 0;
  float _currentForceSpeedWhenToGround = 0;
  int _currentLevelSegment = 0;

  // The state of the run.
  bool _isInited = false;
  bool isPause = false;
  bool IsLockControl = false;
  enumTypeJump currentJumpType = TYPE_JUMP_SHORT;
  enumTypeDie LastTypeDie = enumTypeDie::NONE;
  varStartEffect _varStartEffect;
  float moveTargetX = 0;
  int stateHeadStart = 0;       // 0 off, 1 speeding up, 2 slowing down.
  double _currentDistance = 0;  // In score ticks.
  int _indexRelicQuest = -1;
  std::string _roadChestDie;  // The road it died on, if that still held a chest.
  bool _isChestReward = false;
  // The treasure hunt: small boxes taken, and the first chest, the second and the finish reached.
  int _numBigCoin = 0;
  bool _pasNo = false, _pasHa = false, _pasIn = false;

 private:
  enum class Boost { SlowMotion, Invincible, CoinMagnet, HeadStart };
  enum class PassObstacle { Unused, Active, Over };
  // The ease from one road's speed to the next one's.
  struct SpeedRamp {
    float from, to, elapsed;
  };

  void Awake() override;
  void FixedUpdate() override { MainCharacterFixedUpdate(Time::step()); }
  void ResetData();
  void SetCharacterState(enumCharacterState state);
  void SetCharColliderScale();
  void SetLightDirection();

  void MainCharacterFixedUpdate(float _timeDiff);
  void UpdateEffectStartGame(float deltaTime);
  float GetDelta() const;
  float SteerOnGround(float x, float _timeDiff);
  float SteerInAir(float x, float _timeDiff);
  void Rotate(float targetY, float _timeDiff, float turnSpeed, float backSpeed);
  void SetBodyPosition(Vec3 _pos);
  void ConfigValueForSegment(bool update);
  void SetConfigValueForSegment(const SegConfig& currentSegment, bool update);
  void UpdateSpeedRamp(float deltaTime);
  void ChangeCurrentRoadModel(Ref<PathModel> collidePathMode);

  bool IsGroundBelow(Vec3 from, float depth) const;
  bool IsOnCentreLine() const;
  void StartShortJump();
  void StartLongJump();
  void AddJumpForce(float force);
  bool CheckAndAddForceLongJump();
  void TouchGround(Ref<Object> ground);
  bool Land();
  void JudgePerfectLanding();
  void AdvanceLandingRelicQuest(bool perfect);
  void BirdOnLand(enumTypeJump type);
  Routine DelayDieWhenExitCollision();
  void CheckJumpTooLong();

  static bool IsObstacleDeath(enumTypeDie typeDie);
  void CheckTypeDieWhenHitObstacle();
  void CountDeath(enumTypeDie typeDie);
  void GameOver(enumTypeDie typeDie);

  bool TakeMaterial(Object& volume);
  bool EnterBossVolume(Object& volume);
  bool EnterWeatherVolume(const std::string& tag);
  void ShowWeaponTaken(Vec3 position);
  void FinishHunt();
  void FinishLevel();

  void UpdateCharacterState(float _deltaTime);
  float RelicSum(enumTypeTrickShot trickSort) const;
  Routine PlayCompleteTrickShot(enumTypeTrickShot type);
  SaveGame::Relic* QuestRelic() const;
  void AddRelicQuestValue(double value, int headStart);

  static int BoostLevel(Boost boost);
  void UpdateHeadStart();
  void ScoreHeadStart(float z);
  void AbortHeadStart();
  Routine RampTimeScale(float from, float to);
  void UpdateSlowMotion();
  void SetPauseSloMo();
  void ResumePauseSlomo();
  void UpdateCoinMagnet();
  void SetMagnetShown(bool on);
  void SetPauseCoinMagnet();
  void ResumeCoinMagnet();
  Routine InvincibleCoroutine();
  void HideInvincibleEffects();
  void SetPauseInvincible();
  void ResumeInvincible() { _isPauseInvincible = false; }
  Routine WaitePassObstacle();
  void EndBoosts();

  Animator& animator() const;
  void SetIde();
  void GetAnimCharacter();
  void AddEffectAndTrace();
  void ShowOrHideTraceEffect(bool isJump);
  Routine CheckWingsAnimationOver();
  void SetParticles();
  void ShowSandOfWorld();
  Routine StartPaticalSandC();

  // Set in the scene.
  Ref<Object> RockMonkey;
  Ref<Object> _runRecorder;
  Ref<Object> _invincibleEffectRing, _invincibleEffectLine, _invincivleEffectBurst;
  Ref<Object> slowMotionEffect;
  Ref<Object> _iconCoinMagnet;
  Ref<Object> ProjectorShadow, _fastShadow;
  Ref<Object> ParticalDust, ParticalSand, ParticalSand_ICE;
  float timeDelaySandC = 1;

  // Taken when it wakes.
  Vec3 _initCharColliderScale{1};
  uint32_t characterLayer = 0;
  float _oldFixUpdate = 0.02f;
  float _normalTimeScale = 1;

  enumCharacterState _localCharacterState = CHARACTER_STATE_RUN;
  Vec3 _basePosition{0, 1, 0};
  varEffectGroundTurnLR _varEffectGroundTurnLR;
  std::optional<SpeedRamp> _speedRamp;
  float _currentAcceletaionSpeed = 0;
  float _currentAccelerationSpeedOnAir = 0;
  float _currentAcceletaionSpeedMoveOnAir = 0;

  double jumpStartTime = -3.4028235e38;
  bool _calledForceForward = false;
  RoutineHandle _DelayDieWhenExitCollision;
  std::array<RaycastHit, 5> listRayCast;
  int _countTouch = 0;

  varTrickShot _varTrickShot;
  // Counts the runs torn down, so that a trick-shot bonus still due from one of them is dropped.
  unsigned _runsEnded = 0;
  bool isPerfectJump = false;
  bool _statusInARow = false;
  bool addScore = true;
  float _currentTimeAddScore = 0;
  double _distanceBanked = 0;  // The part of the distance that is already in the lifetime total.
  double oldScoreTemp = 0;
  double oldValueRelicQuest = 0;

  float old_currentSpeedMove = 0, old_speedAnim = 1;
  double maxvalue = 0, maxRoad = 0;
  float maxDistance = 0;
  int oldPass = 0;
  // The ends and pauses of these two boosts are points of real time.
  double _currentTimeSlowMotion = 0, _timeBeginPauseSlowMotion = 0;
  double _currentCoinMagnetTime = 0, _timeBeginPauseCoinMagnet = 0;
  bool _hasPauseSlo = false, _isPauseCoinMagnet = false, _isPauseInvincible = false;
  float _oldAccelerationSpeedOnAir = 0, _oldAccelertaionSpeedOnGround = 0;
  DateTime timeCoinMagnet;
  RoutineHandle _slowRamp, _invincibleCountdown, _passObstacleWait;
  PassObstacle _statePassObstacle = PassObstacle::Unused;
  float _LastTimeScale = 1;

  Ref<Object> _CharacterEffect, _FootTrace, _Wings;
  Ref<Animator> _WingsAnimator;
  RoutineHandle _wingsCloseCheck;
  std::string _animShortBegin, _animShortEnd, _animLongBegin, _animRoll = "Roll";
  std::string petAnim;
};

}  // namespace lumora
