// A piece of generated decor. Despite the name it is never solid: its box only spaces it out, and
// tells it when it has landed on something and should go.
#pragma once

#include "engine/scene/behaviour.h"
#include "track/theme/switch_materials.h"

namespace lumora {

class BoxCollider;

enum class TYPE_AUTO_OBS { NONE, SIDE, ON_GROUND, FAR };

class AutoObstacle : public Behaviour {
 public:
  void Describe(Fields& f) override;
  void Init(TYPE_AUTO_OBS _type);
  void ReloadTheme() { switches_.Reload(*object()); }

  // For those who make decor.
  void MeshBoundToCollider();
  static Bounds GetSingleObjectBounds(Object& obj);
  void ConvertCollider() {}
  void CheckCollideThenDisable();

  float _minScale = 0.5f, _maxScale = 2;
  float _minRotY = -180, _maxRotY = 180;
  float percentGen = 100;  // The chance that it is placed once it has been chosen and fits.
  float _weight = 1;
  Ref<BoxCollider> _collider;
  Vec3 _center{0}, _size{1};
  Vec3 _initCenter{0}, _initSize{1};  // Those of the template.
  TYPE_AUTO_OBS _typeObs = TYPE_AUTO_OBS::NONE;

 private:
  void OnLoaded() override;
  void OnEnable() override;

  MaterialSwitches switches_;
};

}  // namespace lumora
