/*
 * Checks how a device's facts give a quality level from 0 to 2, and how the saved setting and the
 * shadow switch are applied to the renderer. Tests write the pretended facts or the player's
 * setting first, then ask the manager.
 */
#include "services/quality/quality_manager.h"

#include "engine/render/render.h"
#include "platform/platform.h"
#include "platform/unattended.h"
#include "support/save_test.h"

namespace lumora {
namespace {

class QualityManagerTest : public SaveTest {
 protected:
  // The device outlives the test, so its facts return to the defaults.
  ~QualityManagerTest() override { device.pretendedFacts = UnattendedDevice().pretendedFacts; }

  QualityManager& quality = QualityManager::Instance();
  UnattendedDevice& device = dynamic_cast<UnattendedDevice&>(*platform().device);
};

TEST_F(QualityManagerTest, ClassifiesDevices) {
  // The limits are tried from both sides: 2000 passes and 1999 fails, as do 2049 and 2048, 21 and
  // 20, API 24 and 23. The number is read after the first dash; an unreadable one does not lower
  // the level.
  const std::pair<DeviceFacts, int> cases[] = {
      {{3000, 1024, 20, 1, "API-19"}, 2},     {{2000, 2049, 21, 1, "OS 7 / API-24"}, 1},
      {{1999, 4096, 35, 1, "API-30"}, 0},     {{2500, 2048, 35, 1, "API-30"}, 0},
      {{2500, 4096, 20, 1, "API-30"}, 0},     {{2500, 4096, 35, 1, "API-23 (x-99)"}, 0},
      {{2500, 4096, 35, 1, "No dash 11"}, 1}, {{2500, 4096, 35, 1, "Ends-"}, 1},
      {{2500, 4096, 35, 1, "OS-1x"}, 1}};
  for (const auto& [facts, level] : cases) {
    device.pretendedFacts = facts;
    EXPECT_EQ(quality.GetQualityLevel(), level) << facts.processorMHz << " " << facts.system;
  }
}

TEST_F(QualityManagerTest, AppliesTheSavedChoiceAndItsShadows) {
  using render::Shadows;
  for (const auto& [setting, level] : {std::pair{-1, 2}, {0, 0}, {99, 2}, {-7, 0}, {4, 1}}) {
    Player().currentQualitySetting = setting;
    quality.Init();
    EXPECT_EQ(render::QualityLevel(), level) << setting;
  }
  EXPECT_EQ(render::ShadowMode(), Shadows::Hard);
  // From level 1 the next is 2, and then it wraps to 0.
  for (const auto& [level, shadows] : {std::pair{2, Shadows::Soft}, {0, Shadows::Hard}}) {
    quality.Change2NextQualityLevel();
    EXPECT_EQ(Player().currentQualitySetting, level);
    EXPECT_EQ(render::ShadowMode(), shadows);
  }
  quality.ReverseShadow();
  quality.Change2NextQualityLevel();
  // Switching shadows off outlasts a change of level.
  EXPECT_EQ(render::ShadowMode(), Shadows::None);
}

}  // namespace
}  // namespace lumora
