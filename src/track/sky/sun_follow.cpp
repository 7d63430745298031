/*
 * Sets up the sky for a world and then drives it each frame. Init anchors this carrier object
 * ahead of the runner, copies the current look's lighting settings and starts the clock; until it
 * has run, LateUpdate does nothing. From then on each frame places the sun and moon, advances the
 * light and the hour, and settles the northern light, all through CurrentTime and the two orbs.
 */
#include "track/sky/sun_follow.h"

#include "data/save/player_record.h"
#include "engine/render/environment.h"
#include "engine/render/sprite_renderer.h"
#include "runner/main_character.h"
#include "track/sky/follow_character.h"
#include "track/theme/switch_materials.h"
#include "track/theme/texture_manager.h"

namespace lumora {

LUMORA_COMPONENT(SunFollow);

void SunFollow::Describe(Fields& f) {
  f("Sun", sun_.disc)("SunGlow", sun_.glow)("SunShadow", sun_.halo);
  f("SunHightGL", sun_.fullGlowHeight)("SunMaxHeight", sun_.maxHeight);
  f("SunMinHeight", sun_.minHeight);
  f("Moon", moon_.disc)("MoonGlow", moon_.glow)("MoonShadow", moon_.halo);
  f("MoonHightGL", moon_.fullGlowHeight)("MonMaxHeight", moon_.maxHeight);
  f("MonMinHeight", moon_.minHeight);
  f("_AlphaMask", _AlphaMask)("_northernLight", _northernLight);
  f("detalAlpha", detalAlpha)("LimitHightAlpha", LimitHightAlpha);
  f("DayNightCycleTime", DayNightCycleTime)("BeginSettingIndex", BeginSettingIndex);
  f("EndSettingIndex", EndSettingIndex)("_perHard", _perHard)("_perInsane", _perInsane);
  f("DeltaXFor1Turn", DeltaXFor1Turn);
}

void SunFollow::OnStart() {
  if (!MainChar) _sunMoonBehaviour = SunMoonBehaviour::STATIC;
}

void SunFollow::Init(WorldMap world, bool firstInit) {
  countTurn = 0;
  MainChar = MainCharacter::_this;
  const Vec3 runner = MainChar->object()->position();
  // Later calls keep the offset measured on the first, so the carrier returns to the same place
  // relative to the runner.
  if (firstInit) _targetOffset = _startPoss - runner;
  object()->SetPosition(runner + _targetOffset);
  _offsetForward = _targetOffset.z;
  DeltaXEndScreen = 1.5f * DeltaXFor1Turn;
  Respawn();
  IsFollow = _isEnableSun = _isEnableMoon = true;

  // The sky, the settings and the orbs' materials must be in place before StartDay, which tints
  // them at once.
  const TextureManager& looks = *TextureManager::Instance;
  Environment::Current().skybox = looks.GetMaterialSkybox();
  Environment::Current().fog = true;
  looks.GetSkyBoxSetting(world, listSetting);
  _sunMoonBehaviour = looks.GetSunMoonBehaviour();
  _offsetUp = looks.GetSunMoonOffsetY();
  ReloadTheme();
  StartDay();
  _shouldUpdate = true;
}

// A disc without a switcher leaves its material null, and ApplyLighting then skips the tint.
void SunFollow::ReloadTheme() {
  for (Orb* orb : {&sun_, &moon_}) {
    const Ref<SwitchMaterials> switcher = orb->disc->Get<SwitchMaterials>();
    orb->material = switcher ? switcher->ChangeMaterial(Player().CurrentTheme()) : nullptr;
  }
}

// Only the halo switches here; the disc and glow follow the flag at the next UpdateOrb.
void SunFollow::EnableSun(bool enable) {
  _isEnableSun = enable;
  sun_.halo->object()->SetActive(enable);
}

void SunFollow::EnableMoon(bool enable) {
  _isEnableMoon = enable;
  moon_.halo->object()->SetActive(enable);
}

void SunFollow::LateUpdate() {
  if (!MainChar || !_shouldUpdate) return;
  // The orbs stand by the hour reached last frame, while the northern light sees the new one.
  UpdateOrbs();
  UpdateEnviormentSetting();
  UpdateNorthernLight();
}

}  // namespace lumora
