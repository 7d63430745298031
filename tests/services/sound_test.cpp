/*
 * Checks which sounds and music the audio services ask for, using the paths that a recorder
 * collects in place of a real device. Cues are compared by draining the recorder after an action;
 * music is read as the piece now playing. Coin pickups differ from other cues: they are held for a
 * grid point of the music, so those tests must let time run before they look. The last test swaps
 * the recorder out and counts the music's own beats.
 */
#include "core/data_center.h"
#include "services/audio/audio_init.h"
#include "services/audio/beat_manager.h"
#include "services/audio/character_sound_play.h"
#include "services/audio/sound_back_ground_manager.h"
#include "support/recording_services.h"
#include "support/save_test.h"
#include "track/pickups/group_coin_obstacle.h"

namespace lumora {
namespace {

using Kind = GroupCoinObstacle::groupType;
using Paths = std::vector<std::string>;

class SoundTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    Instantiate(RequireTemplate("Prefabs/CharacterEffect/AudioInit"))->Get<AudioInit>()->Init();
    cues().SetSoundStatus(true);
    music().SetMusicStatus(true);
  }

  static CharacterSoundPlay& cues() { return CharacterSoundPlay::Instance(); }
  static SoundBackGroundManager& music() { return SoundBackGroundManager::Instance(); }
  static GroupCoinObstacle* Group(Kind kind) {
    const Ref<GroupCoinObstacle> group = Object::Create("Coins")->Add<GroupCoinObstacle>();
    group->coinGroupType = kind;
    return group;
  }
  // As long as one step of the lobby's grid.
  static void PassGridPoint() { RunFor(0.2); }

  RecordedAudio heard;
};

TEST_F(SoundTest, EveryCueSoundsUnlessTheSwitchIsOff) {
  using C = CharacterSoundPlay;
  for (const auto cue :
       {&C::PlaySoundButton, &C::PlaySoundJump, &C::PlaySoundFall, &C::PlaySoundHitObstacle,
        &C::PlaySoundNewHighScore, &C::PlaySoundScore, &C::PlaySoundRateCoin,
        &C::PlaySoundPropPickUp, &C::PlaySoundPickChest, &C::PlaySoundPickItems,
        &C::PlaySoundTeleportSwapCharacter, &C::PlaySoundLightBuilding, &C::PlaySoundBuildTemple,
        &C::GetBall, &C::BallHitBoss, &C::FallObstacle, &C::Flash}) {
    // On comes before off, and `Take` empties the record each time, so a cue left over from the
    // first pass cannot hide in the second.
    for (const bool on : {true, false}) {
      cues().SetSoundStatus(on);
      (cues().*cue)();
      EXPECT_EQ(heard.Take().size(), on ? 1u : 0u);
    }
  }
  // The loop above ends with the switch off, so these three kinds of pickup are made in silence,
  // and even a passing grid point must bring nothing.
  for (const Kind kind : {Kind::Win, Kind::Circle, Kind::Coin_Single_0}) {
    cues().PlaySoundCoinPickup(Group(kind));
    PassGridPoint();
  }
  EXPECT_EQ(heard.Take(), Paths{});
}

TEST_F(SoundTest, CoinsWaitForTheGridEvenWithTheMusicOffAndTimeStopped) {
  music().SetMusicStatus(false);
  Time::SetScale(0);
  GroupCoinObstacle* line = Group(Kind::Coin_Single_0);
  for (int coin = 0; coin < 3; ++coin) cues().PlaySoundCoinPickup(line);
  EXPECT_EQ(heard.Take(), Paths{});
  // One second covers five grid steps of 0.2 s, so if the three pickups had queued a sound each,
  // more than one would be heard.
  RunFor(1);
  const Paths first = heard.Take();
  ASSERT_EQ(first.size(), 1u);

  cues().PlaySoundCoinPickup(line);
  PassGridPoint();
  const Paths second = heard.Take();
  EXPECT_EQ(second.size(), 1u);
  EXPECT_NE(second, first);

  // Entering the same sequence again starts it over, so the next coin must sound like the first
  // one and not like a third.
  BeatManager::Instance().IntoNewGroup(BeatManager::Instance().currentSingleCoinSeqName);
  cues().PlaySoundCoinPickup(line);
  PassGridPoint();
  EXPECT_EQ(heard.Take(), first);
}

TEST_F(SoundTest, ACircleWaitsBehindASingleCoinAndANewGroupDropsIt) {
  cues().PlaySoundCoinPickup(Group(Kind::Coin_Single_0));
  cues().PlaySoundCoinPickup(Group(Kind::Circle));
  RunFor(1);
  const Paths played = heard.Take();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[1], "Sounds/Cues/Coin_Circle");

  cues().PlaySoundCoinPickup(Group(Kind::Circle));
  // No time runs between this pickup and the check below, so the Win sound has to come at once,
  // without a grid point.
  cues().PlaySoundCoinPickup(Group(Kind::Win));
  EXPECT_EQ(heard.Take(), Paths{"Sounds/Cues/jinbi03"});
  RunFor(1);
  EXPECT_EQ(heard.Take(), Paths{});
}

TEST_F(SoundTest, MusicFollowsItsSwitchAndTheRun) {
  const auto playing = [this] {
    RunFor(0.5);
    return heard.Music();
  };
  music().SetMusicStatus(false);
  music().SetBackgroundMusicGamePlay();
  RunFrames(1);
  EXPECT_EQ(heard.Music(), "");
  music().SetMusicStatus(true);
  EXPECT_EQ(playing(), "Sounds/Music/Lobby");

  // The level stays at 9 for both passes, so only the mode can account for the change of piece.
  Player()._current_level_mode_lvl = 9;
  for (const auto& [mode, piece] : {std::pair{GAME_MODE::LEVEL_BASE, "Sounds/Music/Boss"},
                                    {GAME_MODE::ENDLESS, "Sounds/Music/Level"}}) {
    DataCenter::Instance().SetCurrentGameMode(mode);
    music().SetBackgroundMusicGamePlay();
    EXPECT_EQ(playing(), piece);
  }
}

TEST_F(SoundTest, BeatsAndGridPointsComeWithNoDevice) {
  audio::Reset(nullptr);
  audio::LoadBank("Music");
  audio::SetState("Music", "Level");
  std::map<audio::SyncType, int> points;
  audio::Post("Music_Play", audio::kBeat | audio::kGrid,
              [&](audio::SyncType type, const audio::SyncInfo&) { ++points[type]; });
  RunFor(60);
  // 150 beats in 60 s are one per 0.4 s, and 600 grid points are one per 0.1 s, four to a beat.
  EXPECT_EQ(points[audio::kBeat], 150);
  EXPECT_EQ(points[audio::kGrid], 600);
}

}  // namespace
}  // namespace lumora
