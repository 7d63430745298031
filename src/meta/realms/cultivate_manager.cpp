/*
 * Switches the running camera, light, clouds and sun updates on or off together with one flag.
 * Init has to find the objects before Refresh uses them.
 */
#include "meta/realms/cultivate_manager.h"

#include "data/save/player_record.h"
#include "engine/base/enum.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "meta/realms/light_settings.h"
#include "track/sky/sun_follow.h"

namespace lumora {

LUMORA_ASSET(LightSettings);

void CultivateManager::Init() {
  lightInScene = SceneRoot().At("MainCharacter/Directional light");
  SkyboxCloud = SceneRoot().At("SkyboxCloud");
  runningCamera = SceneRoot().At<Camera>("RunningCamera");
}

void CultivateManager::Refresh(bool isRun) {
  runningCamera->SetEnabled(isRun);
  lightInScene->SetActive(isRun);
  SkyboxCloud->SetActive(isRun);
  SunFollow::_this->EnableUpdate(isRun);
  if (isRun) return;
  const auto world = EnumName(Player().CurrentCultivateTheme());
  // The asset is picked by the realm's name, and its values replace the current environment.
  Environment::Current() =
      *RequireAsset<LightSettings>(fmt::format("Cultivate/LightSettings{}", world));
}

}  // namespace lumora
