/*
 * Runs interface widgets and the asset lookups behind them inside a small scene. Each test builds
 * its object from text, lets time or frames pass, and reads the visible result: a click count, a
 * frame number, a fill or a scale. The order of waits carries meaning, because later checks depend
 * on what earlier ones left behind. The last test covers lookups that find nothing.
 */
#include "core/resources/asset_manager.h"
#include "core/ui/cool_down_button.h"
#include "core/ui/widgets/animation_2d_ui.h"
#include "core/ui/widgets/button_cool_down_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "support/scene_test.h"

namespace lumora {
namespace {

using WidgetsTest = SceneTest;

TEST_F(WidgetsTest, ClicksAreDebouncedOnRealTime) {
  // The button is not interactable, yet FakeClick still reaches its listeners.
  const auto button = Build("{CoolDownButton: {interactable: false}}")->Get<CoolDownButton>();
  int clicks = 0;
  button->onClick.Add(button, [&] { ++clicks; });
  Time::SetScale(0);
  // The click at 0.3 seconds is refused and must not restart the wait; the one at 0.5 counts
  // again. With the time scale at 0, only real time can bring that about.
  for (const auto& [wait, expected] : {std::pair{0.0, 1}, {0.3, 1}, {0.2, 2}}) {
    RunFor(wait);
    button->FakeClick();
    EXPECT_EQ(clicks, expected);
  }
}

TEST_F(WidgetsTest, FrameAnimationsTurnLoopAndStop) {
  const auto animation = Build(R"({Image: {}, Animation2DUI: {speed: 0.1, startIn: 0.05,
    frames: [Common/coin, Common/star, Common/key]}})")
                             ->Get<Animation2DUI>();
  // Each digit is the frame shown after another 0.1 seconds. The start delay of half a step keeps
  // the samples away from the moments of change.
  const std::tuple<bool, bool, std::string> cases[] = {{false, false, "12222222"},
                                                       {false, true, "12012012"},
                                                       {true, false, "12210000"},
                                                       {true, true, "12210012"}};
  for (const auto& [reverse, loop, expected] : cases) {
    // The looping cases are still playing when the next one starts, so a restart is asked for.
    animation->Play(reverse, loop, /*restart=*/true);
    std::string shown;
    while (shown.size() < expected.size()) {
      RunFor(0.1);
      shown += std::to_string(animation->id());
    }
    EXPECT_EQ(shown, expected);
    // Without a loop it stops by itself, on the last frame or, in reverse, back on the first.
    EXPECT_EQ(animation->isPlaying, loop);
  }
}

TEST_F(WidgetsTest, ACoolDownEmptiesItsImageAndStops) {
  const Ref<Object> object = Build(R"({Image: {}, ButtonCoolDown: {_coolDown: .},
                                       ButtonCoolDownManager: {_listButtonCoolDown: [.]}})");
  object->Get<ButtonCoolDownManager>()->SetStartTime(2, 1);
  RunFor(1);
  EXPECT_NEAR(object->Get<Image>()->fillAmount, 0.5f, 1e-3);
  RunFor(1.5);
  // After 2.5 of its 2 seconds the fill is exactly 0 and has not gone below.
  EXPECT_EQ(object->Get<Image>()->fillAmount, 0);
}

TEST_F(WidgetsTest, ContentRescalesFromAChangeOfThreeUnits) {
  const Ref<Object> object = Build("{UiRect: {size: 100}, AutoScaleContentFollowRect: {}}");
  // A change from 100 to 102 is ignored. At 103 the last step is only 1, but the distance from the
  // height last used is 3, so the scale becomes 103 / 100. The new width of 500 has no effect.
  for (const auto& [height, scale] : {std::pair{102.f, 1.f}, {103.f, 1.03f}}) {
    object->Get<UiRect>()->SetSize({500, height});
    RunFrames(1);
    EXPECT_FLOAT_EQ(object->localScale().x, scale);
  }
}

TEST_F(WidgetsTest, MissingSpritesAndBundlesGiveNullAndAnError) {
  using enum ResManager::AtlasType;
  EXPECT_EQ(ResManager::LoadSprite(COMMON, "coin"), RequireAsset<Sprite>("Common/coin"));
  EXPECT_FALSE(ResManager::LoadSprite(COMMON, ""));
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(ResManager::LoadSprite(COMMON, "unheard_of"));
  EXPECT_FALSE(AssetManager::LoadAsset("Absent"));
  // The bundle's name is put in lower case before it joins the path.
  EXPECT_EQ(AssetManager::path, "Bundle/absent");
  const auto request = AssetManager::LoadAssetAsync<Sprite>("absent");
  RunFrames(1);
  // A request that finds nothing must still finish, or whoever waits on it would wait forever.
  EXPECT_TRUE(request->isDone);
  // Five lookups fail above but three errors are expected, so a miss does not always log one.
  ExpectErrors(3);
}

}  // namespace
}  // namespace lumora
