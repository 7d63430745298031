// The runner's deaths, the windows that they open, and the revive.
#include "core/data_center.h"
#include "core/game_mode.h"
#include "core/ui/ui_manager.h"
#include "data/save/player_record.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "runner/bird_follow.h"
#include "runner/character_model.h"
#include "runner/main_character.h"
#include "runner/test_input_click.h"
#include "screens/tutorial/tutorial_manager.h"
#include "services/audio/character_sound_play.h"
#include "services/audio/sound_back_ground_manager.h"
#include "track/pickups/trophy_manager.h"
#include "track/roads/path_model.h"
#include "track/segments/segment_manager.h"
#include "track/sky/cloud_config.h"
#include "track/sky/sun_follow.h"

namespace lumora {
namespace {

using enum MainCharacter::enumTypeDie;

constexpr float kCentringSeconds = 0.15f;

void SetSkyFollows(bool follows) {
  SunFollow::_this->SetFollow(follows);
  CloudConfig::Instance->SetFollow(follows);
}

}  // namespace

// The three kinds share the hit sound, the halt, the death counter and the revive window, so a new
// obstacle death has to be added here to get them.
bool MainCharacter::IsObstacleDeath(enumTypeDie typeDie) {
  return typeDie == HitObstacleWhenLongJump || typeDie == HitObstacleWhenShortJump ||
         typeDie == HitObstacleWhenRun;
}

// Derives the kind of death from the runner's state and last jump type; a flip counts as a short
// jump. In a state that is neither grounded nor airborne nothing happens.
void MainCharacter::CheckTypeDieWhenHitObstacle() {
  if (IsGround()) {
    OnDie(HitObstacleWhenRun);
  } else if (IsAirborne()) {
    OnDie(currentJumpType == TYPE_JUMP_LONG ? HitObstacleWhenLongJump : HitObstacleWhenShortJump);
  }
}

// The one way out of a run: a finished or failed level passes through here too, with its own type,
// and GameOver picks the window from that type.
void MainCharacter::OnDie(enumTypeDie typeDie) {
  // Stopped even if the runner is already dead, so a fall still being timed cannot report a second
  // death later.
  _DelayDieWhenExitCollision.Stop();
  if (IsDie()) return;
  // Set before the rest so that a further call during the steps below returns at the check above.
  SetCharacterState(CHARACTER_STATE_DIE);
  if (_Wings) _Wings->SetActive(false);
  DataCenter::Instance().SetIsPlayGame(false);
  oncharDie();
  if (IsObstacleDeath(typeDie)) {
    CharacterSoundPlay::Instance().PlaySoundHitObstacle();
    _rigidbody->Halt();
  }
  CountDeath(typeDie);
  LastTypeDie = typeDie;

  TrophyManager::_this->PauseChestTimer();
  if (!SegmentManager::_this->_isSpecialEvent) {
    // Banks just the part run since the last death. Dying at 300 adds 300; dying again at 450
    // after a revive adds 150. Special events are left out of the total.
    Player().totalDistanceRun +=
        _currentDistance - std::exchange(_distanceBanked, _currentDistance);
  }
  SetSkyFollows(false);
  ParticalSand->SetActive(false);
  ParticalSand_ICE->SetActive(false);
  // Emptied first, or the road of an earlier death would remain when this one has no chest.
  _roadChestDie.clear();
  if (CurrentRoad && TrophyManager::_this->HasChestRoadDie(CurrentRoad->object()->name)) {
    _roadChestDie = CurrentRoad->object()->name;
  }

  // Puts back the time scale, physics step and speeds before GameOver opens a window.
  EndBoosts();
  if (_currentCharacterModel) _currentCharacterModel->object()->SetActive(false);
  _rigidbody->useGravity = false;
  GameOver(typeDie);
}

// Deaths of one kind, or on one road, in a row: the revive screens offer help by these.
void MainCharacter::CountDeath(enumTypeDie typeDie) {
  DataCenter& run = DataCenter::Instance();
  // A death of one kind sets the count of the other to zero; finishing or failing a level changes
  // neither.
  if (typeDie == MissThePlatform) {
    run.HitObstacleDeadTime = 0;
    ++run.MissPlatformDeadTime;
  } else if (IsObstacleDeath(typeDie)) {
    run.MissPlatformDeadTime = 0;
    ++run.HitObstacleDeadTime;
  }
  if (run.CurrentGameMode() != GAME_MODE::LEVEL_BASE || !CurrentRoad) return;
  const int segment = CurrentRoad->_levelSegment;
  // The exchange stores this segment and yields the one before. Deaths on segments 4, 4 and 7 give
  // counts of 1, 2 and 1.
  const bool again = std::exchange(run.LastDieLevelSegement, segment) == segment;
  run.SameLevelSegementTime = again ? run.SameLevelSegementTime + 1 : 1;
}

void MainCharacter::GameOver(enumTypeDie typeDie) {
  if (TutorialManager& tutorial = TutorialManager::Instance(); tutorial.IsInTutorialNow()) {
    // A lesson may have stopped time, so the scale is put back to 1 before the tutorial is closed.
    Time::SetScale(1);
    tutorial.CloseUnfinishedTutorial();
  }
  UIManager& screens = UIManager::Instance();
  if (typeDie == MissThePlatform || IsObstacleDeath(typeDie)) {
    screens.OpenWindow(InEndlessMode() ? UIWindowType::EndlessRelive : UIWindowType::LevelRelive);
  } else if (typeDie == enumTypeDie::FinishLevel) {
    screens.OpenWindow(UIWindowType::LevelComplete);
  } else if (typeDie == FailLevel) {
    screens.OpenWindow(UIWindowType::LevelFail);
  }
}

// Undoes what OnDie switched off, passing through the revive state and ending in the running one.
// The order matters: the road's segment is read before CurrentRoad is cleared.
void MainCharacter::SetRevive() {
  ++DataCenter::Instance().ReliveTimes;
  if (TestInputClick::Instance) TestInputClick::Instance->Reset();
  TrophyManager::_this->isPauseChestTimer = false;
  ActiveRockMonkey(false);
  RePosition();
  onStartRun();  // Once the model is shown again, or its particles could not start.
  SetCharacterState(CHARACTER_STATE_REVIVE);
  SunFollow::_this->Respawn();
  SetSkyFollows(true);
  _rigidbody->useGravity = true;

  // The road of the death has just been cleared away; the next landing finds the new one.
  const Ref<RoadModel> road = CurrentRoad ? CurrentRoad : SegmentManager::_this->_roadRevive_X2;
  _currentLevelSegment = road->_levelSegment;
  ConfigValueForSegment(true);
  CurrentRoad = nullptr;
  // With no current path, the next path touched counts as a new one in TouchGround, and until then
  // no jump can be judged as on the centre line.
  CurrentPath = nullptr;

  StartRoutine(StartPaticalSandC());
  if (_FootTrace) _FootTrace->SetActive(true);
  animator().Play("Run");
  animator().SetEnabled(true);
  _currentCharacterModel->EnableClothNextFrame();
  SetCharacterState(CHARACTER_STATE_RUN);
  SoundBackGroundManager::Instance().SetBackgroundMusicGamePlay();

  InitPet();
  _birdModel->StarFollow(true);
  _birdModel->SetCharState(BirdFollow::StateChar::_EndJumpLong);
  HideInvincibleEffects();
  AbortHeadStart();
  IsLockControl = false;
}

void MainCharacter::OnEndRunPart2() {
  SetIde();
  // Steering is locked before the slide to the centre, so that input does not pull against the
  // tween.
  IsLockControl = true;
  tween::Move(_transform, GetMovePositionToCenter(), kCentringSeconds, Ease::Linear);
}

}  // namespace lumora
