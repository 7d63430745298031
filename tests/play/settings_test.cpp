/*
 * Checks that the settings window, the services behind it and the saved record agree with each
 * other. For the switches, one array holds what the window shows and another what the services
 * report, and both are compared before and after tapping. The launches run in separate processes
 * that share a save folder, so each later state can only come from disk. The slider is tested for
 * the opposite: moving it must leave no trace.
 */
#include "engine/base/files.h"
#include "engine/render/render.h"
#include "engine/ui/slider.h"
#include "platform/notifications.h"
#include "platform/platform.h"
#include "services/audio/character_sound_play.h"
#include "services/audio/sound_back_ground_manager.h"
#include "services/quality/quality_manager.h"

#include "support/screens_test.h"

namespace lumora {
namespace {

class SettingsTest : public ScreensTest {
 protected:
  // The order matters: Shown and InEffect fill their arrays by it, and the expected states in the
  // test are read by position.
  static constexpr std::array kSwitches{"Music", "Sound", "Reminder", "Shadow", "Quality"};
  using States = std::array<bool, kSwitches.size()>;

  static Ref<Object> Part(const std::string& path) {
    return FindObject("UI/Normal/Settings(Clone)")->At(path);
  }
  static States Shown() {
    States states;
    std::ranges::transform(kSwitches, states.begin(), [](const char* name) {
      // Each switch holds a child that is active while it is on, so "Music" is read from
      // "Music/onMusic".
      return Part(fmt::format("{0}/on{0}", name))->activeSelf();
    });
    return states;
  }
  static States InEffect() {
    return {SoundBackGroundManager::Instance().isOpenMusic, !CharacterSoundPlay::Instance().isMute,
            platform().notifications->mayDeliver(), render::ShadowMode() != render::Shadows::None,
            render::QualityLevel() == QualityManager::kHigh};
  }
};

TEST_F(SettingsTest, EachSwitchTakesEffectAndSurvivesARestart) {
  constexpr States kAtFirst{true, true, false, true, true};
  constexpr States kFlipped{false, false, true, false, false};
  // The second round expects to start from what the first one left behind, so the rounds cannot be
  // swapped or run alone.
  for (const auto& [before, after] : {std::pair{kAtFirst, kFlipped}, {kFlipped, kAtFirst}}) {
    InOwnProcess([&] {
      LaunchPastTutorial([&] {
        // What a new player starts with depends on the machine.
        if (before != kAtFirst) return;
        Player()._isShadow = true;
        Player().currentQualitySetting = QualityManager::kHigh;
      });
      Tap("SettingBtn");
      EXPECT_EQ(Shown(), before);
      EXPECT_EQ(InEffect(), before);
      for (const char* name : kSwitches) Tap(name);
      EXPECT_EQ(Shown(), after);
      EXPECT_EQ(InEffect(), after);
      // The file is read while the game is still running, so the tap itself must have saved the
      // change, not a later exit.
      const Json saved = Json::Parse(*ReadFile(folder.path() / "data.json"));
      EXPECT_EQ(saved["currentQualitySetting"].AsInt(), Player().currentQualitySetting);
    });
  }
}

TEST_F(SettingsTest, TheSlidersChangeNothing) {
  LaunchPastTutorial();
  Tap("SettingBtn");
  const auto slider = Part("SwipeSpeed")->At<Slider>("Slider");
  Do("drag 360 707 440 707 0.3");
  EXPECT_GT(slider->value(), 0.8f);
  Tap("btBack");
  EXPECT_TRUE(Window() == "Main" && HasPanel("Menu") && HasPanel("CoinStar"));
  Tap("SettingBtn");
  // The drag took the value above 0.8, but opening the window again puts it back to the middle.
  EXPECT_EQ(slider->value(), 0.5f);
}

}  // namespace
}  // namespace lumora
