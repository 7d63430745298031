// Slow motion, the coin magnet, invincibility and the obstacle pass, and the pause that holds them.
#include "collection/characters/item_upgrade.h"
#include "core/data_center.h"
#include "core/net_time.h"
#include "data/config/game_design_param.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/tween/ease.h"
#include "runner/main_character.h"
#include "track/pickups/coin_magnet.h"
#include "track/segments/segment_manager.h"

namespace lumora {
namespace {

constexpr float kSlowRampSeconds = 0.2f;

const Vec3 kMagnetIconPosition{0, 1.38f, -0.103f};
const Vec3 kTallMagnetIconPosition{0, 2.75f, -0.103f};
constexpr int kTallCharacter = 35;

// Compared with the level after bonuses. From 14 upward the time is the fixed 10 seconds and the
// sheet is not read.
constexpr int kTopInvincibleLevel = 14;
constexpr float kTopInvincibleSeconds = 10;
// The effects thin out to warn that the end is near.
constexpr float kRingGoesAt = 2, kBurstComesAt = 1;

constexpr float kPassObstacleSeconds = 5;

}  // namespace

// Adds the upgrade bonus to the level stored for the character being played. The sum may lie past
// the last row of a design sheet, which is why the callers look it up through Clamped.
int MainCharacter::BoostLevel(Boost boost) {
  const auto& character = Player().listCharacterShop.at(SaveGame::_this->GetCharacterPlaying());
  return character.itemLevel[int(boost)] + ItemUpgrade::BonusLevels(int(boost));
}

// May be called with any mix of boosts running: the four End methods return at once when theirs is
// off, and AbortHeadStart restores speeds only if a sprint is on.
void MainCharacter::EndBoosts() {
  EndPassObstacle();
  EndSlow();
  EndCoinMaget();
  EndInvincible();
  AbortHeadStart();
}

void MainCharacter::StartSlow() {
  DataCenter& run = DataCenter::Instance();
  // A second start must not get past this point. It would save the already reduced accelerations
  // as the old ones, and EndSlow would then restore the wrong values.
  if (run.IsTimeShiftOn()) return;
  // RunTimeScale, not Time::scale, is tested: a paused game shows 0 there as well, and must stay
  // stopped.
  if (RunTimeScale() == 0) SetRunTimeScale(1);  // Its lesson stops time.
  run.SetIsTimeShiftOn(true);
  slowMotionEffect->SetActive(true);

  const GameDesignParam& tuning = *GameDesignParam::Instance;
  _oldAccelerationSpeedOnAir = _currentAccelerationSpeedOnAir;
  _oldAccelertaionSpeedOnGround = _currentAcceletaionSpeed;
  _currentAccelerationSpeedOnAir *= tuning._speedSlowOnAir;
  _currentAcceletaionSpeed *= tuning._speedSlowOnGround;
  _slowRamp = StartRoutine(RampTimeScale(RunTimeScale(), tuning._timeScaleSlow));
  // Not by the present scale, which a lesson may have lowered: steering goes by the step.
  Time::SetStep(tuning._timeFixedUpdate * _normalTimeScale);

  const auto& sheet = GameDesign::Instance()._FileLumora_Shop._SheetTimeshift;
  // The deadline is on the real clock, so the slowed game time does not stretch the boost.
  _currentTimeSlowMotion = Time::realNow() + sheet.Clamped(BoostLevel(Boost::SlowMotion)).value;
  _hasPauseSlo = false;
  // PauseGame has already run in this case, so the new deadline has to be put on hold here or it
  // would run down during the pause.
  if (isPause) SetPauseSloMo();
}

// Eases the scale over 0.2 real seconds. From 1 to 0.5, at 0.1 s the share is 0.5, OutQuad makes
// it 0.75, and the scale is 0.625. Clamp01 makes the last step land exactly on the target.
Routine MainCharacter::RampTimeScale(float from, float to) {
  for (float elapsed = 0; elapsed < kSlowRampSeconds;) {
    co_await NextFrame();
    // Writing the scale during a pause would set the stopped game moving, so the ramp neither
    // writes nor advances until the game resumes.
    if (isPause) continue;
    elapsed += Time::realDelta();
    Time::SetScale(Lerp(from, to, Eased(Ease::OutQuad, Clamp01(elapsed / kSlowRampSeconds))));
  }
}

void MainCharacter::UpdateSlowMotion() {
  if (!_hasPauseSlo && _currentTimeSlowMotion <= Time::realNow()) EndSlow();
}

void MainCharacter::EndSlow() {
  if (!DataCenter::Instance().IsTimeShiftOn()) return;
  // The boost can end while the ramp is still running. Left alive, the ramp would overwrite the
  // normal scale on the next frame.
  _slowRamp.Stop();
  SetRunTimeScale(_normalTimeScale);
  Time::SetStep(_oldFixUpdate);
  slowMotionEffect->SetActive(false);
  DataCenter::Instance().SetIsTimeShiftOn(false);
  _currentAccelerationSpeedOnAir = _oldAccelerationSpeedOnAir;
  _currentAcceletaionSpeed = _oldAccelertaionSpeedOnGround;
}

void MainCharacter::SetPauseSloMo() {
  if (!DataCenter::Instance().IsTimeShiftOn()) return;
  _timeBeginPauseSlowMotion = Time::realNow();
  _hasPauseSlo = true;
}

// Moves the deadline by the length of the pause. With a deadline of 30, a pause at 22 and a resume
// at 27, it becomes 35, and 8 seconds are left as before. Clearing the flag in the same step keeps
// a second call from adding the time again.
void MainCharacter::ResumePauseSlomo() {
  if (std::exchange(_hasPauseSlo, false)) {
    _currentTimeSlowMotion += Time::realNow() - _timeBeginPauseSlowMotion;
  }
}

void MainCharacter::StarCoinMagnet() {
  // A magnet picked up just before a death arrives after it.
  if (!_isInited || IsDie()) return;
  // Set before the pause check at the end, because SetPauseCoinMagnet does nothing while this flag
  // is off.
  DataCenter::Instance().SetIsCoinMagnetOn(true);
  const bool tall = SaveGame::_this->GetCharacterPlaying() == kTallCharacter;
  _iconCoinMagnet->SetLocalPosition(tall ? kTallMagnetIconPosition : kMagnetIconPosition);
  SetMagnetShown(true);

  timeCoinMagnet = NetTime::Now();
  const auto& sheet = GameDesign::Instance()._FileLumora_Shop._SheetCoin_Magnet;
  // Unlike slow motion, a magnet taken while one is running is not refused: its full time starts
  // again from now.
  _currentCoinMagnetTime = Time::realNow() + sheet.Clamped(BoostLevel(Boost::CoinMagnet)).value;
  _isPauseCoinMagnet = false;
  if (isPause) SetPauseCoinMagnet();
}

void MainCharacter::SetMagnetShown(bool on) {
  object()->GetInChildren<CoinMagnet>(true)->SetCoinMagnet(on);
  _iconCoinMagnet->SetActive(on);
}

bool MainCharacter::IsUseCoinMagnet() const { return DataCenter::Instance().IsCoinMagnetOn(); }

void MainCharacter::UpdateCoinMagnet() {
  // The deadline stays in the past after the magnet has ended; EndCoinMaget then finds the flag
  // off and returns.
  if (!_isPauseCoinMagnet && _currentCoinMagnetTime <= Time::realNow()) EndCoinMaget();
}

void MainCharacter::EndCoinMaget() {
  if (!IsUseCoinMagnet()) return;
  SetMagnetShown(false);
  DataCenter::Instance().SetIsCoinMagnetOn(false);
}

void MainCharacter::SetPauseCoinMagnet() {
  if (!IsUseCoinMagnet()) return;
  _timeBeginPauseCoinMagnet = Time::realNow();
  _isPauseCoinMagnet = true;
}

void MainCharacter::ResumeCoinMagnet() {
  if (std::exchange(_isPauseCoinMagnet, false)) {
    _currentCoinMagnetTime += Time::realNow() - _timeBeginPauseCoinMagnet;
  }
}

void MainCharacter::StartInvincible() {
  if (DataCenter::Instance().IsInvincibleOn()) return;
  DataCenter::Instance().SetIsInvincibleOn(true);
  _invincibleEffectRing->SetActive(true);
  _invincibleEffectLine->SetActive(true);
  _invincibleCountdown = StartRoutine(InvincibleCoroutine());
}

// Counts down by frame time rather than to a real-clock deadline, so it follows the time scale.
// With 10 seconds, the ring goes after about 8, and after about 9 the burst takes the place of the
// line.
Routine MainCharacter::InvincibleCoroutine() {
  const int level = BoostLevel(Boost::Invincible);
  float timer = level >= kTopInvincibleLevel
                    ? kTopInvincibleSeconds
                    : GameDesign::Instance()._Fileinvincible._Sheetinvincible.Clamped(level).value;
  while (timer >= 0) {
    if (timer < kRingGoesAt) _invincibleEffectRing->SetActive(false);
    if (timer < kBurstComesAt) {
      _invincivleEffectBurst->SetActive(true);
      _invincibleEffectLine->SetActive(false);
    }
    co_await EndOfFrame();
    if (!_isPauseInvincible) timer -= Time::delta();
  }
  DataCenter::Instance().SetIsInvincibleOn(false);
  HideInvincibleEffects();
  // The last argument is false, so both layers collide with obstacles again once the countdown has
  // run out.
  for (const char* layer : {"Character", "Default"}) {
    physics::IgnoreLayerCollision(LayerByName(layer), LayerByName("Obstacle"), false);
  }
}

void MainCharacter::EndInvincible() {
  if (!DataCenter::Instance().IsInvincibleOn()) return;
  // A countdown left running would later switch off the flag and effects of the next
  // invincibility.
  _invincibleCountdown.Stop();
  DataCenter::Instance().SetIsInvincibleOn(false);
  HideInvincibleEffects();
}

void MainCharacter::HideInvincibleEffects() {
  _invincibleEffectRing->SetActive(false);
  _invincibleEffectLine->SetActive(false);
  _invincivleEffectBurst->SetActive(false);
}

void MainCharacter::SetPauseInvincible() {
  // Assigned rather than just set, so a pause without invincibility also clears a hold left from
  // before.
  _isPauseInvincible = DataCenter::Instance().IsInvincibleOn();
}

void MainCharacter::StarPassObstacle() {
  // Works from Unused alone: once the pass is Over, further calls do nothing until the state is
  // put back.
  if (_statePassObstacle != PassObstacle::Unused) return;
  _statePassObstacle = PassObstacle::Active;
  _passObstacleWait.Stop();
  _passObstacleWait = StartRoutine(WaitePassObstacle());
}

Routine MainCharacter::WaitePassObstacle() {
  SegmentManager::_this->SetObstacleCheckCollier(false);
  co_await Seconds(kPassObstacleSeconds);
  EndPassObstacle();
}

// Ends the pass from the timer or early through EndBoosts. An Unused pass is left as it is, so a
// death before its start does not use it up.
void MainCharacter::EndPassObstacle() {
  if (_statePassObstacle != PassObstacle::Active) return;
  _passObstacleWait.Stop();
  _statePassObstacle = PassObstacle::Over;
  SegmentManager::_this->SetObstacleCheckCollier(true);
}

void MainCharacter::PauseGame() {
  // A second pause would store the scale of 0 as _LastTimeScale, and the resume would then leave
  // the game stopped.
  if (std::exchange(isPause, true)) return;
  SetPauseSloMo();
  SetPauseCoinMagnet();
  SetPauseInvincible();
  _LastTimeScale = Time::scale();
  Time::SetScale(0);
}

float MainCharacter::RunTimeScale() const { return isPause ? _LastTimeScale : Time::scale(); }

// During a pause the new scale goes into the saved value, so a boost that starts or ends meanwhile
// takes effect on resume and the game stays stopped until then.
void MainCharacter::SetRunTimeScale(float scale) {
  if (isPause) {
    _LastTimeScale = scale;
  } else {
    Time::SetScale(scale);
  }
}

void MainCharacter::ResumeGame() {
  // Without a pause to end, _LastTimeScale is out of date and must not be applied.
  if (!std::exchange(isPause, false)) return;
  ResumePauseSlomo();
  ResumeCoinMagnet();
  ResumeInvincible();
  Time::SetScale(_LastTimeScale);
}

}  // namespace lumora
