// Switches the one scene between its two views: a run, and the realm behind the hub.
#pragma once

#include "core/singleton.h"
#include "engine/base/ref.h"

namespace lumora {

class Camera;
class Object;

class CultivateManager : public Singleton<CultivateManager> {
 public:
  void Init();
  // The realm view takes the lighting of the current realm; a run brings its own.
  void Refresh(bool isRun);

 private:
  Ref<Object> lightInScene;
  Ref<Object> SkyboxCloud;
  Ref<Camera> runningCamera;
};

}  // namespace lumora
