// The clock, and the lighting that it blends from one setting to the next.
#include "core/game_libs.h"
#include "data/save/player_record.h"
#include "engine/base/random.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "runner/main_character.h"
#include "track/sky/follow_character.h"
#include "track/sky/sun_follow.h"

namespace lumora {
namespace {

constexpr float kHours = 24;

}  // namespace

void SunFollow::EnvironmentLighting::Describe(Fields& f) {
  f("SkyColor", SkyColor)("EquatorColor", EquatorColor)("GroundColor", GroundColor);
  f("MainLight", MainLight)("FogColor", FogColor)("SkyboxTintColor", SkyboxTintColor);
  f("SunColor", SunColor)("MoonColor", MoonColor)("SunGlowColor", SunGlowColor);
  f("MoonGlowColor", MoonGlowColor)("MainLightIntensity", MainLightIntensity);
  f("SkyBoxExposure", SkyBoxExposure)("TimeTarget", TimeTarget)("FogDensity", FogDensity);
}

// The first match wins, so exactly 16 is still sun. The gaps from 3 to 7.5 and from 19.5 to 20
// give orther.
SunFollow::TypeTimeEnviorment SunFollow::GetCurrentTime() const {
  using enum TypeTimeEnviorment;
  if (CurrentTime >= 7.5f && CurrentTime <= 16) return sun;
  if (CurrentTime >= 16 && CurrentTime <= 19.5f) return noSunMoon;
  return CurrentTime >= 20 || CurrentTime <= 3 ? moon : orther;
}

// With a day of 30 seconds, hour 12 falls at 12 / 24 * 30 = 15 seconds. An index outside the list
// throws.
float SunFollow::SecondsAt(int index) const {
  return listSetting.at(index).TimeTarget / kHours * DayNightCycleTime;
}

// Makes the given setting current and the one after it the target, going back to 0 after
// lastIndex. Hour 24 begins at second 0, so that the stretch over midnight still runs forwards:
// with a 30-second day and a first setting at hour 6, it lasts from 0 to 7.5. The clock restarts
// at the stretch's beginning, dropping any overshoot.
void SunFollow::EnterSetting(int index, int lastIndex) {
  const int next = index < lastIndex ? index + 1 : 0;
  const float begin = listSetting.at(index).TimeTarget == kHours ? 0 : SecondsAt(index);
  _varDayNightCycle = {index, next, begin, SecondsAt(next), begin};
}

// Ignores an index outside the list. The end here is that of the whole list, not EndSettingIndex,
// so setting 3 leads on to 4 where the daily round by default goes back to 0.
void SunFollow::SetTargetIndex(int index) {
  const int last = int(listSetting.size()) - 1;
  if (index >= 0 && index <= last) EnterSetting(index, last);
}

void SunFollow::StartDay() {
  EnterSetting(BeginSettingIndex, EndSettingIndex);
  const EnvironmentLighting& first = listSetting[BeginSettingIndex];
  CurrentTime = first.TimeTarget;
  // These alphas hold for the whole day; UpdateOrb scales them by height and discards the alpha of
  // the blended glow colour.
  sun_.glowBaseAlpha = first.SunGlowColor.a;
  moon_.glowBaseAlpha = first.MoonGlowColor.a;
  // At once, so that no frame shows the new world in the light of the old one.
  ApplyLighting();
}

// Blends each value by how far the clock is between beginTime and endTime: from 7.5 to 15 seconds,
// 11.25 gives an even mix. It reads MainChar, so Init must have found the runner first.
void SunFollow::ApplyLighting() {
  const varDayNightCycle& cycle = _varDayNightCycle;
  const EnvironmentLighting& current = listSetting[cycle.currentIndexSetting];
  const float share = InverseLerp(cycle.beginTime, cycle.endTime, cycle.realTime);
  const auto blend = [&](auto field) {
    return Lerp(current.*field, listSetting[cycle.nextIndexSetting].*field, share);
  };
  using Setting = EnvironmentLighting;

  Environment& air = Environment::Current();
  air.ambientMode = AmbientMode::Trilight;
  air.ambientSkyColor = blend(&Setting::SkyColor);
  air.ambientEquatorColor = blend(&Setting::EquatorColor);
  air.ambientGroundColor = blend(&Setting::GroundColor);
  air.fogMode = FogMode::Exponential;
  air.fogColor = blend(&Setting::FogColor);
  // Not blended: the density holds through a stretch and steps when the next one is entered.
  air.fogDensity = current.FogDensity;
  if (air.skybox) {
    air.skybox->tint = blend(&Setting::SkyboxTintColor);
    air.skybox->exposure = blend(&Setting::SkyBoxExposure);
  }
  if (const Ref<Light> light = MainChar->MainLight) {
    light->color = blend(&Setting::MainLight);
    light->intensity = blend(&Setting::MainLightIntensity);
  }
  sun_.glowColor = blend(&Setting::SunGlowColor);
  moon_.glowColor = blend(&Setting::MoonGlowColor);
  if (sun_.material) sun_.material->tint = blend(&Setting::SunColor);
  if (moon_.material) moon_.material->tint = blend(&Setting::MoonColor);
}

// Draws the light for the present moment before moving the clock on, so a new stretch first shows
// in the next frame.
void SunFollow::UpdateEnviormentSetting() {
  ApplyLighting();
  varDayNightCycle& cycle = _varDayNightCycle;
  cycle.realTime += Time::delta();
  if (cycle.realTime >= cycle.endTime) EnterSetting(cycle.nextIndexSetting, EndSettingIndex);
  // Worked out after any change of stretch, so that on reaching the setting at 24 the hour
  // restarts from 0.
  CurrentTime = std::clamp(kHours * cycle.realTime / DayNightCycleTime, 0.f, kHours);
}

// Rolls at most once a night. IsNight spans midnight, so one roll holds from 18.5 until past 5;
// daylight or a disabled moon hides the light and clears the flag for another roll. Normal
// difficulty leaves before rolling.
void SunFollow::UpdateNorthernLight() {
  using enum SaveGame::TypeDifficult;
  if (!_northernLight) return;
  if (!IsNight() || !_isEnableMoon) {
    _isRandom = false;
    return GameLibs::SetSafeActive(_northernLight->object(), false);
  }
  const auto difficulty = Player()._typeCurrentPlay;
  if (_isRandom || difficulty == Normal) return;
  _isRandom = true;
  const bool lucky = Random::Range(1, 100) < _perHard;
  if (lucky && (difficulty == Hard || difficulty == Insane)) {
    GameLibs::SetSafeActive(_northernLight->object(), true);
  }
}

}  // namespace lumora
