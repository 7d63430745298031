/*
 * Each frame adds Speed degrees a second to the "_Rotation" property of a sky material, which is
 * changed in place.
 */
#include "track/sky/skybox_layer_cloud.h"

#include "engine/render/environment.h"
#include "engine/render/skybox.h"

namespace lumora {

LUMORA_COMPONENT(SkyboxLayerCloud);

void SkyboxLayerCloud::Describe(Fields& f) { f("Skybox", Skybox)("Speed", Speed); }

void SkyboxLayerCloud::Update() {
  const Asset<Material>& sky = Skybox ? Skybox->material : Environment::Current().skybox;
  if (!sky) return;
  // One correction by 360 suffices while a frame turns the sky less than a full circle.
  float rotation = sky->GetFloat("_Rotation") + Speed * Time::delta();
  if (rotation > 360) rotation -= 360;
  if (rotation < 0) rotation += 360;
  sky->SetFloat("_Rotation", rotation);
}

}  // namespace lumora
