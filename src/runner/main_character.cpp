// The runner's set-up, and the start and end of a run.
#include "runner/main_character.h"

#include "collection/shard_manager.h"
#include "core/data_center.h"
#include "core/game_mode.h"
#include "data/config/config_const.h"
#include "data/save/player_record.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "runner/bird_follow.h"
#include "runner/camera_control.h"
#include "runner/character_model.h"
#include "runner/test_input_click.h"
#include "screens/tutorial/tutorial_manager.h"
#include "services/analytics/report_manager.h"
#include "track/pickups/trophy_manager.h"
#include "track/roads/path_model.h"
#include "track/roads/road_model.h"
#include "track/sky/cloud_config.h"
#include "track/sky/sun_follow.h"

namespace lumora {
namespace {

const Vec3 kBasePosition{0, 1, 0};
constexpr int kMonkeyKing = 14;  // The character that starts beside a stone monkey.
const Vec3 kRockMonkeyPosition{0, 1.26f, -0.37f};

}  // namespace

LUMORA_COMPONENT(MainCharacter);

void MainCharacter::Describe(Fields& f) {
  f("_rigidbody", _rigidbody)("MainLight", MainLight)("_birdModel", _birdModel);
  f("RockMonkey", RockMonkey)("_runRecorder", _runRecorder);
  f("_invincibleEffectRing", _invincibleEffectRing)("_invincibleEffectLine", _invincibleEffectLine);
  f("_invincivleEffectBurst", _invincivleEffectBurst)("slowMotionEffect", slowMotionEffect);
  f("_iconCoinMagnet", _iconCoinMagnet);
  f("ProjectorShadow", ProjectorShadow)("_fastShadow", _fastShadow);
  f("ParticalDust", ParticalDust)("ParticalSand", ParticalSand);
  f("ParticalSand_ICE", ParticalSand_ICE)("timeDelaySandC", timeDelaySandC);

  f("EffectBeginSpeedStart", EffectBeginSpeedStart);
  f("EffectBeginTimeToMaxSpeed", EffectBeginTimeToMaxSpeed);
  f("MoveSpeedXGround", MoveSpeedXGround)("MoveSpeedXAir", MoveSpeedXAir);
  f("DragSpeedGround", DragSpeedGround)("DragSpeedAir_Long", DragSpeedAir_Long);
  f("GroundYAngleMax", GroundYAngleMax)("GroundTurnMulti", GroundTurnMulti);
  f("GroundTurnSpeed", GroundTurnSpeed)("GroudnTurnBackSpeed", GroudnTurnBackSpeed);
  f("AirYAngleMax", AirYAngleMax)("AirTurnMulti", AirTurnMulti);
  f("AirTurnSpeed", AirTurnSpeed)("AirTurnBackSpeed", AirTurnBackSpeed);
  f("CurveDeltaSpeed", CurveDeltaSpeed)("JumpDir", JumpDir);
  f("a_1", a_1)("a_2", a_2)("a_3", a_3)("a_4", a_4);
}

// Records the collider size, physics step and time scale as the scene set them, since later code
// restores from these. Gravity stays off until `Reset`, so the body does not fall before there is
// a run.
void MainCharacter::Awake() {
  _this = this;
  _transform = object();
  _charCollider = object()->At<BoxCollider>("");
  _initCharColliderScale = _charCollider->size();
  if (_runRecorder) _runRecorder->SetActive(false);
  _oldFixUpdate = Time::step();
  _normalTimeScale = Time::scale();
  characterLayer = LayerBit("Character");
  _rigidbody->useGravity = false;
}

void MainCharacter::SetCharacterState(enumCharacterState state) {
  _localCharacterState = state;
  // Running, dying and reviving bring back the full collider; the two airborne states leave its
  // size as it is.
  if (!IsAirborne()) SetCharColliderScale();
}

void MainCharacter::SetCharColliderScale() {
  // During a tutorial the current size is kept.
  if (_charCollider && !TutorialManager::Instance().IsInTutorialState()) {
    _charCollider->SetSize(_initCharColliderScale);
  }
}

// Prepares a new run and leaves the runner waiting in `kIdle` for `StartGame`. The order matters:
// the model must exist before its cloth, position and animations are touched, and the segment's
// values must be loaded before the short-jump ones are copied.
void MainCharacter::Reset() {
  _basePosition = kBasePosition;
  ConfigCharacterEnvironment();
  InitModel(SaveGame::_this->GetCharacterPlaying(), SaveGame::_this->GetSkinCharacterPlaying());
  ResetData();
  ShardManager::RefreshShardSpawnData();
  // The cloth is off while `RePosition` below moves the model, and comes back on afterwards.
  _currentCharacterModel->EnableClothNextFrame();

  _currentLevelSegment = 0;
  _varStartEffect.StartState = varStartEffect::kIdle;
  // Drops an ease left over from the last run, which would otherwise go on working on the new
  // speed.
  _speedRamp.reset();
  ConfigValueForSegment(true);
  SetCharacterState(CHARACTER_STATE_RUN);
  RePosition();
  CurrentPath = nullptr;
  CurrentRoad = nullptr;
  _currentTimeAddScore = 0;
  _isChestReward = false;
  // The values in force start as those of a short jump.
  _currentForceGravityNow = _currentForceGravityShortJump;
  _currentMultiplyOnAirSpeedNow = _currentMultiplyOnAirShortJumpSpeed;

  SetIde();
  _varEffectGroundTurnLR._baseY = 0;
  _varTrickShot.statePerfectJump = 0;
  _statePassObstacle = PassObstacle::Unused;
  SetMagnetShown(false);
  GetAnimCharacter();
  petAnim.clear();
  InitPet();

  ResetBoost();
  _calledForceForward = false;
  SunFollow::_this->Init(SaveGame::GetCurrentWorldPlay(), true);
  CloudConfig::Instance->ResumeFollowing();
  _rigidbody->useGravity = true;
  IsLockControl = false;
  HideInvincibleEffects();
  SetParticles();
  // Set last, because `MainCharacterUpdate` does nothing until it is true.
  _isInited = true;
}

void MainCharacter::ResetData() {
  // Both go to 0 together. If 300 stayed banked against a distance of 0, the part still to be
  // banked would come out as -300.
  _currentDistance = _distanceBanked = 0;
  DataCenter& run = DataCenter::Instance();
  run.SetCurrentEndlessScore(0);
  run.SetCurrentComboNumEndless(0);
  run.SetEndlessCurrentCoin(0);
  run.SetEndlessHasUnlockRelic(false);
  run.SetEndlessHasGetBox(false);
  run.SetIsTimeShiftOn(false);
  run.SetIsCoinMagnetOn(false);
  run.SetIsInvincibleOn(false);
  run.SetTHRoadIndex(-1);
  run.ArrayCurrentEndlessItem = {};
  run._ArrayCheckPointData = {};
  run.MissPlatformDeadTime = run.HitObstacleDeadTime = 0;
  run.LastDieLevelSegement = -1;
  run.SameLevelSegementTime = run.levelAssistanceTime = run.ReliveTimes = 0;
  ReportManager::Instance().maxComboInOneRow = 0;
}

// Needs a finished `Reset`, since it uses the current model and its twin without checking for
// them. It only begins the start animation; the state reaches `kRunning` later.
void MainCharacter::StartGame() {
  Time::SetScale(_normalTimeScale);
  isPause = false;
  DataCenter::Instance().SetIsPlayGame(true);
  SetLightDirection();
  if (TestInputClick::Instance) TestInputClick::Instance->Reset();
  moveTargetX = 0;
  CameraControl::_this->StartFollow();

  const CharacterModel& twin = *_currentCharacterModel->_cloneModel;
  _varStartEffect.StartState = varStartEffect::kAnimation;
  // The visible model and its twin get different flags: the twin's animation moves forward, and
  // the visible one plays without that motion.
  animator().SetBool("HasStartGameNoZ", true);
  twin._animator->SetBool("HasStartGame", true);
  // The gap between runner and twin at this moment: with the runner at z 0 and the twin's hip at
  // -0.4 it is 0.4, so hip plus offset gives the runner's own z.
  _varStartEffect.OffsetZ = _transform->position().z - twin._hip->position().z;
  StartRoutine(StartPaticalSandC());

  _indexRelicQuest = GetRelicCheckQuest(SaveGame::_this->GetCharacterPlaying());
  StartPlayEvent();
  // The argument is false while a head start is speeding up (1) or slowing down (2).
  ConfigValueForSegment(stateHeadStart == 0);
  TrophyManager::_this->SetValueRun();
}

// A hunt is torn down while its runner is still alive, so nothing here relies on a death.
void MainCharacter::TearDown() {
  // Comes first because it also shows the model, which is hidden again below; the other way round,
  // the model would stay visible.
  RePosition();
  _isInited = false;
  ++_runsEnded;
  _rigidbody->useGravity = false;
  // A death still waiting on its delay must not strike after the run has ended.
  _DelayDieWhenExitCollision.Stop();
  EndBoosts();
  if (DataCenter::Instance().IsPlayGame()) DataCenter::Instance().SetIsPlayGame(false);
  ConfigCharacterEnvironment();
  if (_currentCharacterModel) _currentCharacterModel->object()->SetActive(false);
  _birdModel->object()->SetActive(false);
}

void MainCharacter::RePosition() {
  // There may be no model yet, and the body is put back all the same.
  if (_currentCharacterModel) {
    _currentCharacterModel->object()->SetActive(true);
    _currentCharacterModel->object()->SetRotation(Quat());
  }
  _varEffectGroundTurnLR._currentY = 0;
  SetCharColliderScale();
  _transform->SetPosition(_basePosition);
  _transform->SetRotation(Quat());
  _rigidbody->Halt();
  // Back to the centre along with the body, or the runner would steer towards the old target.
  moveTargetX = 0;
}

void MainCharacter::ConfigCharacterEnvironment() {
  const bool shown = SaveGame::_this->GetCharacterPlaying() == kMonkeyKing;
  ActiveRockMonkey(shown);
  // Placed only when shown; for the other characters its position is left alone.
  if (shown) RockMonkey->SetPosition(kRockMonkeyPosition);
}

void MainCharacter::SetLightDirection() {
  // Both conditions are needed, so outside level mode the ordinary light direction is used even if
  // the boss check holds.
  const bool boss = InLevelMode() && ConfigConst::CheckIfBossLevel();
  MainLight->object()->SetEulerAngles(boss ? ConfigConst::BossLevelLightDirection
                                           : ConfigConst::LevelLightDirection);
}

void MainCharacter::MainCharacterUpdate(float deltaTime) {
  if (!_isInited) return;
  UpdateSpeedRamp(deltaTime);
  // The speed ease above runs in every start state, but states, boost timers and the long-jump
  // check wait for `kRunning`. During the start animation (1) and the run-up (2) the update ends
  // here.
  if (_varStartEffect.StartState != varStartEffect::kRunning) return;
  UpdateCharacterState(deltaTime);
  UpdateSlowMotion();
  UpdateCoinMagnet();
  CheckJumpTooLong();
}

bool MainCharacter::IsCharacterRunning() const {
  constexpr int kHoveringCharacter = 13;
  // The run-up (2) counts as running, as does `kRunning` (10), but idle (0) and the start
  // animation (1) do not. `IsGround` rules out jumps, death and revival, and the hovering
  // character never counts, so `GroundDust` raises no running dust for it.
  return _varStartEffect.StartState >= varStartEffect::kRunUp && IsGround() &&
         SaveGame::_this->GetCharacterPlaying() != kHoveringCharacter;
}

}  // namespace lumora
