/*
 * Settles on one of three levels and applies it to the clouds, the renderer and the shadows. The
 * level comes from the player's record or, if none was chosen, from the facts of the device. Init
 * and the player's toggle both end in ActualSetQuality, because setting currentQualityLevel alone
 * does not reach the renderer.
 */
#include "services/quality/quality_manager.h"

#include <charconv>

#include "data/save/player_record.h"
#include "engine/render/display.h"
#include "engine/render/render.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "runner/main_character.h"
#include "track/sky/cloud_config.h"

namespace lumora {
namespace {

constexpr int kFramesPerSecond = 30;
constexpr int kNeverChosen = -1;
constexpr int kLevels = 3;

constexpr int kFastMHz = 3000;
constexpr int kSlowMHz = 2000;
constexpr int kSmallMemoryMB = 2048;
constexpr int kOldShaderLevel = 20;
constexpr int kOldestGoodApiLevel = 24;

// The two characters after the first "-", when they are a number.
std::optional<int> ApiLevel(std::string_view system) {
  const size_t dash = system.find('-');
  // In "API-30" the dash is at 3 and the size is 6, just enough for two digits. "API-9 " gives
  // nothing, because from_chars stops before the second character.
  if (dash == system.npos || system.size() < dash + 3) return std::nullopt;
  const char* digits = system.data() + dash + 1;
  int level = 0;
  if (std::from_chars(digits, digits + 2, level).ptr != digits + 2) return std::nullopt;
  return level;
}

}  // namespace

void QualityManager::Init() {
  log::Info("Tier Level {}", platform().device->facts().graphicsTier);
  SetFPS();
  InitQualityLevel();
}

void QualityManager::SetFPS() {
  Display::targetFrameRate = kFramesPerSecond;
  Display::SetVerticalSync(false);
}

void QualityManager::InitQualityLevel() {
  const int setting = Player().currentQualitySetting;
  if (setting == kNeverChosen) {
    GetQualityLevel();
  } else {
    // Settings 3 to 5 map to the same levels as 0 to 2, so 4 becomes 1. The clamp takes the rest:
    // 7 becomes 4, then 2.
    currentQualityLevel = std::clamp(setting >= kLevels ? setting - kLevels : setting, kLow, kHigh);
  }
  ActualSetQuality();
}

void QualityManager::ActualSetQuality() {
  if (CloudConfig::Instance) CloudConfig::Instance->ConfigQualitySetting(currentQualityLevel);
  render::SetQualityLevel(currentQualityLevel);
  // Passes the stored switch back unchanged, to choose soft or hard shadows anew for the level
  // just set.
  EnableShadow(Player()._isShadow);
  log::Info("Quality level {}", currentQualityLevel);
}

void QualityManager::Change2NextQualityLevel() {
  // Medium counts as not high, so a toggle from it goes to high, and no toggle leads back to it.
  currentQualityLevel = IsHighQuality() ? kLow : kHigh;
  Player().currentQualitySetting = currentQualityLevel;
  ActualSetQuality();
}

void QualityManager::EnableShadow(bool newEnable) {
  Player()._isShadow = newEnable;
  const render::Shadows shadows = IsHighQuality() ? render::Shadows::Soft : render::Shadows::Hard;
  render::SetShadowMode(newEnable ? shadows : render::Shadows::None);
  if (MainCharacter::_this) MainCharacter::_this->UpdateShadow(newEnable);
}

void QualityManager::ReverseShadow() { EnableShadow(!Player()._isShadow); }

int QualityManager::GetQualityLevel() {
  currentQualityLevel = GetAndroidDeviceLevel();
  log::Info("AndroidQualityLevel {}", currentQualityLevel);
  return currentQualityLevel;
}

int QualityManager::GetAndroidDeviceLevel() {
  const DeviceFacts device = platform().device->facts();
  log::Info("Android System Info processorFrequency {}", device.processorMHz / 1000);
  // A clock of 3000 MHz or more gives high at once, whatever the memory or the shader level.
  bEnablePostProcessEffect = device.processorMHz >= kFastMHz;
  if (bEnablePostProcessEffect) return kHigh;
  if (device.processorMHz < kSlowMHz || device.memoryMB <= kSmallMemoryMB ||
      device.shaderLevel <= kOldShaderLevel) {
    return kLow;
  }
  log::Info("Android SystemInfo {}", device.system);
  // With 2500 MHz, 4096 MB and shader level 45, API 23 gives low and API 30 medium; a system text
  // without a readable number also gives medium.
  if (const std::optional<int> apiLevel = ApiLevel(device.system)) {
    log::Info("Android SystemInfo version {}", *apiLevel);
    if (*apiLevel < kOldestGoodApiLevel) return kLow;
  }
  log::Info("Android graphicsShaderLevel {}", device.shaderLevel);
  return kMedium;
}

void QualityManager::ConfigCloth(Component* cloth) const {
  if (currentQualityLevel == kLow) Destroy(cloth);
}

void QualityManager::EnablePostProcessEffect(Component* bloom, Component* depthOfField) {
  // Kept for the overload that takes a level; a null argument leaves the one from an earlier call.
  if (bloom) fastMobileBloom = bloom;
  if (depthOfField) depthOfFieldDeprecated = depthOfField;
  for (Component* effect : {bloom, depthOfField}) {
    if (effect) effect->SetEnabled(bEnablePostProcessEffect);
  }
}

void QualityManager::EnablePostProcessEffect(int level) {
  for (Component* effect : {fastMobileBloom.get(), depthOfFieldDeprecated.get()}) {
    if (effect) effect->SetEnabled(level > kHigh);
  }
}

}  // namespace lumora
