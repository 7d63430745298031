// What the runner does about each kind of trigger volume, pickup and coin.
#include "core/data_center.h"
#include "core/event_center.h"
#include "core/game_manager_conrol.h"
#include "core/game_mode.h"
#include "core/ui/ui_manager.h"
#include "data/save/daily_quests.h"
#include "data/save/materials.h"
#include "data/save/player_record.h"
#include "engine/animation/particle_system.h"
#include "meta/stamina/stamina.h"
#include "runner/camera_control.h"
#include "runner/main_character.h"
#include "runner/test_input_click.h"
#include "screens/tutorial/tutorial_manager.h"
#include "services/audio/character_sound_play.h"
#include "track/pickups/coin_obstacle.h"
#include "track/pickups/trophy.h"

namespace lumora {
namespace {

// In the order of the run's material counts.
constexpr std::string_view kMaterialTags[] = {"Sand", "Snow",  "Feather",
                                              "Leaf", "Flame", "Mineral"};

// Relics that add a coin and some score to each coin taken in the air, in one world.
struct AirCoinRelic {
  SaveGame::Relic::typeRelic relic;
  WorldMap world;
  int score;
};
using enum SaveGame::Relic::typeRelic;
constexpr AirCoinRelic kAirCoinRelics[] = {{Wind_Gloves, WorldMap::Jungle, 10},
                                           {Hand_of_Champion, WorldMap::Dark, 10},
                                           {Eye_of_horus, WorldMap::Mars, 5},
                                           {Matryoshka_Doll, WorldMap::Ice, 5}};
constexpr int kCoinScore = 3;

// Once both steering lessons are complete the player keeps control; until then the input is reset
// and limited. Without an input object there is nothing to stop.
void StopSteeringForLesson() {
  const TutorialManager& tutorial = TutorialManager::Instance();
  const bool learnt = tutorial.GetTutorialCompleteByType(TUTORIAL_TYPE::MoveLeft) &&
                      tutorial.GetTutorialCompleteByType(TUTORIAL_TYPE::MoveRight);
  if (learnt || !TestInputClick::Instance) return;
  TestInputClick::Instance->Reset();
  TestInputClick::Instance->DisableRightByTutorial();
}

}  // namespace

// Sends a touched volume to the one reaction that fits it. The tutorial sees every volume first.
// Then the material, weather and boss handlers are asked in turn, and the first to return true
// ends the matter; only the rest are matched by tag. An unknown tag does nothing.
void MainCharacter::OnTriggerEnter(Collider& other) {
  TutorialManager::Instance().CheckTutorialTrigger(other);
  Object& volume = *other.object();
  const std::string& tag = volume.tag;
  if (TakeMaterial(volume) || EnterWeatherVolume(tag) || EnterBossVolume(volume)) return;

  if (tag == "coinMagnus" || tag == "coinObstacle") {
    // The coin is looked up through the volume's parents, and a volume without a CoinObstacle is
    // passed over.
    if (const auto coin = volume.GetInParent<CoinObstacle>()) coin->OnCoinMagnus();
  } else if (tag == "HintHighJumpModel") {
    Jump();
  } else if (tag == "PerfectJump") {
    _varTrickShot.statePerfectJump = 1;
  } else if (tag == "TrickshotsPassThroughCanyon") {
    CompleteTrickShot(enumTypeTrickShot::PassThroughCanyon);
  } else if (tag == "EventMissPlatform") {
    OnDie(enumTypeDie::MissThePlatform);
  } else if (tag == "Trophy") {
    volume.At<Trophy>("")->OnTakeTrophy();
  } else if (tag == "SandFallColide") {
    CheckRelicQuest(1, SaveGame::Relic::TypeQuest::Hit_Sandfall, 0);
  } else if (tag == "EndSpecial") {
    FinishHunt();
  } else if (tag == "EndLevel") {
    FinishLevel();
  } else if (tag == "EndLevelEffect") {
    for (const auto& particles : volume.GetAllInChildren<ParticleSystem>()) particles->Play();
  } else if (tag == "StopMove") {
    StopSteeringForLesson();
  }
}

// One slot number serves kMaterialTags, the player's stock and the run's counts, so a new tag must
// take the same place in all three. A volume with one of these tags must carry a Trophy, which is
// used without a check. Returning true keeps OnTriggerEnter from handling the volume again.
bool MainCharacter::TakeMaterial(Object& volume) {
  for (size_t slot = 0; slot < std::size(kMaterialTags); ++slot) {
    if (volume.tag != kMaterialTags[slot]) continue;
    Trophy& drop = *volume.At<Trophy>("");
    const int amount = drop.IsShining() ? 2 : 1;
    CharacterSoundPlay::Instance().PlaySoundPickItems();
    MaterialStock(slot) += amount;
    DataCenter::Instance().ArrayCurrentEndlessItem[slot] += amount;
    drop.OnTakeTrophy();
    return true;
  }
  return false;
}

// The window tears the run down at once; the death follows at the end of the camera's pull-back.
void MainCharacter::FinishHunt() {
  Player().isFinishTH = true;
  // StartPlayEvent clears this flag again for the next event run.
  _pasIn = true;
  UIManager::Instance().OpenWindow(UIWindowType::THEnd);
  CameraControl::_this->SetEndLevel(enumTypeDie::EndSpecialEvent);
}

// Counts only in level mode and while the runner is alive, so it must do its work before OnDie.
void MainCharacter::FinishLevel() {
  if (!InLevelMode() || IsDie()) return;
  AdvanceDailyQuests(SaveGame::QuestNew::QuestTypeNew::_Finish_Level);
  const int refunded = Player().LabourNum() + GameManagerConrol::kLevelStaminaCost;
  // The stamina comes back only if the start was charged and the whole cost fits under the cap.
  // With a cap of 30 and a cost of 5, a player at 25 returns to 30, but one at 26 gets nothing,
  // not a part of it.
  if (GameManagerConrol::LevelStartCharged() && refunded <= stamina::Cap()) {
    Player().SetLabourNum(refunded);
  }
  OnDie(enumTypeDie::FinishLevel);
}

// Other item types are ignored here.
void MainCharacter::OnTakeTrophy(ItemConfig::TypeItem type, int value) {
  if (type == ItemConfig::TypeItem::_Chest) {
    _isChestReward = true;
  } else if (type == ItemConfig::TypeItem::_CoinMagnet) {
    StarCoinMagnet();
  } else if (type == ItemConfig::TypeItem::_Star_) {
    // The two flags do not stack: with either or both set, 3 stars become 6.
    const bool doubled = Player()._isDoubleStar || Player()._isCollector;
    Player().SetStar(Player()._star() + value * (doubled ? 2 : 1));
  }
}

// Adds the score for a coin and the relic extras for taking it in the air. In Jungle with
// Wind_Gloves active, an airborne runner gets one extra coin and 10 + 3 = 13 score. The table
// names each world once, so at most one relic pays per coin. The coin's own value is not credited
// here.
void MainCharacter::OnTriggerCoinObstacle(bool /*isTrickShot*/) {
  for (const auto& [relic, world, score] : kAirCoinRelics) {
    if (!IsAirborne() || Player().CurrentTheme() != world) continue;
    if (!SaveGame::_this->RelicIsActive(int(relic))) continue;
    // The extra coin goes through the usual path, so it also advances the coin and jump quests.
    AddCoinTrickShot(1);
    AddScore(score, 0);
  }
  AddScore(kCoinScore, 0);
}

// Clears what an earlier event run left behind, including the _pasIn that FinishHunt sets.
void MainCharacter::StartPlayEvent() {
  _pasNo = _pasHa = _pasIn = false;
  _numBigCoin = 0;
}

}  // namespace lumora
