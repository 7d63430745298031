// The runner's score, its multiplier and its trick shots.
#include "collection/pets/pet_skill_factory.h"
#include "core/data_center.h"
#include "core/game_mode.h"
#include "core/net_time.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "runner/camera_control.h"
#include "runner/main_character.h"
#include "screens/tutorial/tutorial_manager.h"
#include "track/segments/segment_manager.h"
#include "track/sky/sun_follow.h"
#include "track/theme/theme_change_manager.h"

namespace lumora {
namespace {

using Trick = MainCharacter::enumTypeTrickShot;
using RelicQuest = SaveGame::Relic::TypeQuest;
using Difficulty = SaveGame::TypeDifficult;

constexpr float kTickSeconds = 0.125f;
// The speed that reads row 0 of the score sheet; each further whole unit of speed moves one row
// down.
constexpr float kSlowestScoredSpeed = 20;
constexpr float kBonusSpeed = 26;
constexpr float kTrickShotDelay = 0.7f;

// By kind of trick shot.
constexpr struct {
  RelicQuest quest;
  const char* image;
} kTrickShots[] = {{RelicQuest::Pefect_Grind, "prefect_collect"},
                   {RelicQuest::Pass_Chasm, "prefect_cross"},
                   {RelicQuest::Pefect_Jump, "prefect_jump"},
                   {RelicQuest::Pefect_Landing_A_Row, "prefect_land"}};

// The relics that raise the multiplier: for which kind of score, where and when.
enum class When { Always, Flying, Night, Day };
struct ScoreRelic {
  Trick kind;
  SaveGame::Relic::typeRelic relic;
  // Left empty, the relic works in every world.
  std::optional<WorldMap> world = {};
  When when = When::Always;
};
using enum SaveGame::Relic::typeRelic;
constexpr ScoreRelic kScoreRelics[] = {
    {Trick::None, Blossom_Bud, WorldMap::Jungle},
    {Trick::None, Yawning_Jar, WorldMap::Ice},
    {Trick::None, Crystal_Atomic},
    {Trick::None, Zunari_kabuto, {}, When::Flying},
    {Trick::None, Silver_Hook, WorldMap::Volcano},
    {Trick::None, Invisible_Helmet, WorldMap::Dark},
    {Trick::None, Calaravera, WorldMap::Light, When::Flying},
    {Trick::None, Golden_Compass},
    {Trick::None, God_Staff, WorldMap::Mars},
    {Trick::None, Eternal_snowflake, WorldMap::Ice},
    {Trick::None, Lighting_of_Zeus, WorldMap::Light},
    {Trick::None, Face_of_Hade, WorldMap::Volcano, When::Night},
    {Trick::None, Moon_Walker, WorldMap::Ice, When::Night},
    {Trick::None, Cleansing_rope, WorldMap::Mars, When::Day},
    {Trick::None, Padulum_of_Time, WorldMap::Light, When::Day},
    {Trick::CollectCompleteFormOfCoin, Hand_of_Midas, WorldMap::Light},
    {Trick::CollectCompleteFormOfCoin, Sakura_Fan},
    {Trick::CollectCompleteFormOfCoin, Gravity_Bracelet, WorldMap::Dark},
    {Trick::PassThroughCanyon, King_Crown},
    {Trick::PassThroughCanyon, Wooden_heart, WorldMap::Dark},
    {Trick::PassThroughCanyon, Lighting_Orb, WorldMap::Light},
    {Trick::PassThroughCanyon, Thief_Dagger, WorldMap::Jungle},
    {Trick::PerformPerfectJump, Blood_Ring, WorldMap::Volcano},
    {Trick::PerformPerfectJump, Travel_Boots, WorldMap::Ice},
    {Trick::PerformPerfectJump, Totem_of_Fortune, WorldMap::Jungle},
    {Trick::PerformPerfectJump, Lotus_Pendant, WorldMap::Mars},
    {Trick::LandInTheMiddleOfThePlatform, FengShui_coin, WorldMap::Dark},
    {Trick::LandInTheMiddleOfThePlatform, Heaven_Wings, WorldMap::Mars},
    {Trick::LandInTheMiddleOfThePlatform, Sheriff_Star, WorldMap::Volcano},
    {Trick::LandInTheMiddleOfThePlatform, Yggdrasil_Berry, WorldMap::Jungle},
};

// Night is tested first for When::Day, so if SunFollow reports both, only the night relics apply.
// If it reports neither, neither kind does.
bool Holds(When when, bool flying) {
  switch (when) {
    case When::Flying:
      return flying;
    case When::Night:
      return SunFollow::_this->IsNight();
    case When::Day:
      return !SunFollow::_this->IsNight() && SunFollow::_this->IsDay();
    default:
      return true;
  }
}

bool InHunt() { return SegmentManager::_this->_isSpecialEvent; }

// Trick shots and relic quests belong to plain endless runs.
bool FeatsCount() {
  return !InLevelMode() && !InHunt() && !TutorialManager::Instance().IsInTutorialState();
}

// A difficulty outside the three listed leaves the score unscaled.
float ByDifficulty(float normal, float hard, float insane) {
  switch (Player()._typeCurrentPlay) {
    case Difficulty::Normal:
      return normal;
    case Difficulty::Hard:
      return hard;
    case Difficulty::Insane:
      return insane;
    default:
      return 1;
  }
}

}  // namespace

// Running score is paid in fixed ticks, so it does not depend on the frame rate. The remainder is
// carried over: a frame of 0.3 s from an empty timer pays two ticks and leaves 0.05 s. A dead
// runner earns nothing, but the slow-motion effect still follows the camera.
void MainCharacter::UpdateCharacterState(float _deltaTime) {
  DataCenter& run = DataCenter::Instance();
  if (!IsDie()) {
    run.SetIsPlayGame(Player().FinishTutorialLevel);
    for (_currentTimeAddScore += _deltaTime; _currentTimeAddScore >= kTickSeconds;
         _currentTimeAddScore -= kTickSeconds) {
      float score = GetMultiScore(Trick::None);
      // The two factors exclude each other: Normal pays 0.9 of the score and never gets the bonus
      // of 1.5, however fast the run, not even in a hunt.
      if (Player()._typeCurrentPlay == Difficulty::Normal) {
        score *= 0.9f;
      } else if (_currentSpeedMove >= kBonusSpeed || InHunt()) {
        score *= 1.5f;
      }
      // The test comes after GetMultiScore because that call also refreshes the multiplier on the
      // HUD. The tick is used up either way, so no score piles up while addScore is off.
      if (!addScore) continue;
      AddScore(score, 0);
      // Distance counts ticks and not ground covered: 8 per second at any speed.
      AddDistance(1, 0);
    }
  }
  if (run.IsTimeShiftOn()) {
    slowMotionEffect->SetRotation(CameraControl::_this->object()->rotation());
  }
}

// The relics of plain running raise a trick shot too, on top of those of its own kind.
float MainCharacter::RelicSum(Trick trickSort) const {
  // Starting from 1 makes the relics add up instead of multiplying each other: values of 0.5 and
  // 0.25 give 1.75.
  float sum = 1;
  for (const auto& [kind, relic, world, when] : kScoreRelics) {
    if (kind != Trick::None && kind != trickSort) continue;
    if (!SaveGame::_this->RelicIsActive(int(relic))) continue;
    if ((!world || world == Player().CurrentTheme()) && Holds(when, IsFly())) {
      sum += GetValueRelic(relic);
    }
  }
  return sum;
}

// The order of the steps sets the result: doubling covers the relics alone, and the boost and the
// pet are added afterwards. A relic sum of 1.5 doubles to 3, the boost makes it 4 and a pet value
// of 1.2 makes it 4.2.
float MainCharacter::GetMultiScore(Trick trickSort) {
  DataCenter& run = DataCenter::Instance();
  float multiplier = RelicSum(trickSort);
  if (run.IsDoubleScoreOn && !InHunt()) multiplier *= 2;
  if (Player()._scoreBoostEndTime > NetTime::Now()) multiplier += 1;
  // A pet value of 0 stands for no bonus and must be skipped, or the line below would take 1 off
  // the multiplier.
  if (const float pet = PetSkillFactory::Value(PetSkillFactory::PET_SKILL_TYPE::SCORE); pet != 0) {
    multiplier += pet - 1;
  }
  // The HUD shows the multiplier of plain running, which falls again when a relic stops applying.
  if (trickSort == Trick::None && std::max(multiplier, run.MultiScore()) > 1) {
    run.SetMultiScore(multiplier);
  }

  const GameDesign& design = GameDesign::Instance();
  // The fraction is cut off, so speed 23.9 reads row 3. Speeds beyond the sheet rely on Clamped.
  const int speedRow = int(_currentSpeedMove - kSlowestScoredSpeed);
  const float base =
      stateHeadStart != 0
          ? ByDifficulty(1, 0.55f, 4.5f)
          : design._FileLumora_Overall._SheetScoreBySpeed.Clamped(speedRow).multiply_score;
  // The combo rate joins the base before multiplying: a base of 2, a rate of 0.5 and a multiplier
  // of 4.2 give 10.5.
  const float combo =
      design._Filecombo._Sheetendless.Clamped(run.CurrentComboNumEndless()).score_rate;
  return (base + combo) * multiplier;
}

// With headStart at 0 the amount is added. Otherwise scoreAdd is the run's total so far and can
// only raise the score: a run at 300 given 500 goes to 500, and totalScore gains the difference of
// 200. Nothing is scored in level mode or before the tutorial level is finished.
void MainCharacter::AddScore(double scoreAdd, int headStart) {
  if (!Player().FinishTutorialLevel || InLevelMode()) return;
  DataCenter& run = DataCenter::Instance();
  auto& worldScore = ThemeChangeManager::Instance().InOneThemeScore;
  if (headStart == 0) {
    run.SetCurrentEndlessScore(run.CurrentEndlessScore() + scoreAdd);
    worldScore += scoreAdd;
    Player().totalScore += scoreAdd;
  } else if (scoreAdd > run.CurrentEndlessScore()) {
    // The old score has to be kept before it is overwritten, since totalScore below gains only the
    // difference.
    oldScoreTemp = run.CurrentEndlessScore();
    run.SetCurrentEndlessScore(scoreAdd);
    worldScore = scoreAdd;
    Player().totalScore += scoreAdd - oldScoreTemp;
  }
  // This runs even when a head start total did not raise the score. headStart goes along so that
  // AddRelicQuestValue also reads the value as a total.
  CheckRelicQuest(scoreAdd, RelicQuest::Runing_Score, headStart);
}

// Follows the same rule as AddScore: in a head start the distance is a total, so 40 given 100
// becomes 100, and given 30 it stays 40.
void MainCharacter::AddDistance(double distance, int headStart) {
  _currentDistance =
      headStart == 0 ? _currentDistance + distance : std::max(_currentDistance, distance);
}

// Rewards one trick shot: its own relic quest, the general Trickshot quest and the delayed points.
// type indexes kTrickShots and the design sheet, so both must keep the enum's order, and None has
// to be turned away first.
void MainCharacter::CompleteTrickShot(Trick type) {
  if (type == Trick::None || !FeatsCount()) return;
  // The first middle landing sets _statusInARow and advances its quest. Later ones skip that quest
  // while the flag stays set, but still count as trick shots. Other kinds never touch the flag,
  // because && stops before the exchange.
  const bool repeated =
      type == Trick::LandInTheMiddleOfThePlatform && std::exchange(_statusInARow, true);
  if (!repeated) CheckRelicQuest(1, kTrickShots[int(type)].quest, 0);
  CheckRelicQuest(1, RelicQuest::Trickshot, 0);
  StartRoutine(PlayCompleteTrickShot(type));
}

// The score is fixed before the wait, so a multiplier that changes meanwhile has no effect. A
// multiplied score of 3, 15 points and Normal's 0.5 make 22.5: the text shows "+22", yet the full
// 22.5 is added.
Routine MainCharacter::PlayCompleteTrickShot(Trick type) {
  const int points = GameDesign::Instance()._FileDesign._SheetTrickShot[int(type)].point;
  const float score = GetMultiScore(type) * points * ByDifficulty(0.5f, 1, 1.5f);
  DataCenter::Instance().TrickShotImage = kTrickShots[int(type)].image;
  DataCenter::Instance().SetTrickShotString("+" + std::to_string(int(score)));
  // The count of ended runs is remembered across the wait, so points from a run that has ended are
  // not added to the next one.
  const unsigned run = _runsEnded;
  co_await Seconds(kTrickShotDelay);
  if (run == _runsEnded) AddScore(score, 0);
}

// The gate for all relic progress in this file. It takes the value only if the relic's quest is of
// this type, the runner is alive, feats count, and the relic is still locked and belongs to the
// character being played.
void MainCharacter::CheckRelicQuest(double value, RelicQuest type, int headStart) {
  const SaveGame::Relic* relic = QuestRelic();
  if (!relic || relic->_typeQuest != type || IsDie() || !FeatsCount()) return;
  if (relic->_state == SaveGame::Relic::StateRelic::Relic_Lock &&
      relic->_characterUse == SaveGame::_this->GetCharacterPlaying()) {
    AddRelicQuestValue(value, headStart);
  }
}

bool MainCharacter::isMarsMap() { return Player().CurrentTheme() == WorldMap::Mars; }
bool MainCharacter::isJungleMap() { return Player().CurrentTheme() == WorldMap::Jungle; }
bool MainCharacter::isIceMap() { return Player().CurrentTheme() == WorldMap::Ice; }
bool MainCharacter::isLightMap() { return Player().CurrentTheme() == WorldMap::Light; }
bool MainCharacter::isDarkMap() { return Player().CurrentTheme() == WorldMap::Dark; }
bool MainCharacter::isVolcanoMap() { return Player().CurrentTheme() == WorldMap::Volcano; }

}  // namespace lumora
