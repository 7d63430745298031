// Keeps a layer of the sky at a fixed offset from the runner, and can spin it.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class FollowCharacter : public Behaviour {
 public:
  void Describe(Fields& f) override;
  void SetFollow(bool isFollow) { IsFollow = isFollow; }
  void Follow();

  Ref<Object> ObjectFollow;  // What spins.
  float SpeedRotate = 1;     // Degrees a second.
  bool _isRotate = true;
  bool IsFollow = false;

 private:
  void OnStart() override;
  void LateUpdate() override { Follow(); }

  Ref<Object> MainChar;
  Vec3 _offsetFromMain{0};
};

}  // namespace lumora
