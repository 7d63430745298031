// The effects that stand by in the scene "Game".
#include "core/event_system_service_static.h"
#include "engine/ui/canvas_group.h"
#include "runner/character_model.h"
#include "support/screens_test.h"
#include "track/effects/effect_teleport.h"
#include "track/effects/particle_burst_pool.h"

namespace lumora {
namespace {

using RunEffectsTest = ScreensTest;

TEST_F(RunEffectsTest, EachPlaysAndClearsUpAfterItself) {
  LaunchCleared(3);

  const Ref<Object> white = FindObject("RunEffects/Overlay/White");
  EventSystemServiceStatic::DispatchAll(EVENT_NAME::EFFECT_WHITE_SCREEN_DEFAULT, {1.f});
  Wait(0.5);
  EXPECT_NEAR(white->Get<CanvasGroup>()->alpha, 0.5f, 0.05f);
  // The second request arrives while the first is half way, at an alpha near 0.5, so the two
  // overlap. The overlay has to be inactive 1.7 seconds later.
  EventSystemServiceStatic::DispatchAll(EVENT_NAME::EFFECT_WHITE_SCREEN_CHANGE_THEME, {1.f});
  Wait(1.7);
  EXPECT_FALSE(white->activeSelf()) << "a second request must not leave the screen white";

  ParticalFootManager& dust = *ParticalFootManager::_this;
  const auto showing = [&] {
    return std::ranges::count_if(dust.object()->children(), &Object::activeSelf);
  };
  // All 25 requests come without a frame in between, and the active children still number exactly
  // Cached.
  for (int i = 0; i < 25; ++i) dust.AddPartical(Vec3{0});
  EXPECT_EQ(showing(), ParticleBurstPool::Cached);
  Wait(0.6);
  EXPECT_EQ(showing(), 0);

  Start("level 4");
  EffectTeleport::_this->StartEffect(1);
  Wait(0.5);
  // Starts again half a second into the first teleport. The effect must still come to an end
  // within 5.2 seconds, and the model is checked only after that.
  EffectTeleport::_this->StartEffect(2);
  EXPECT_TRUE(driver->WaitUntil([] { return !EffectTeleport::_this->IsEffectDoing(); }, 5.2));
  EXPECT_TRUE(runner()._currentCharacterModel->object()->name.starts_with("Man_3_"));
}

}  // namespace
}  // namespace lumora
