// Turns a model as if it rolled with the body that carries it, since bodies only slide.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class Rigidbody;

class RollingLook : public Behaviour {
 public:
  void Describe(Fields& f) override { f("radius", radius); }

 private:
  void Awake() override;
  void Update() override;

  float radius = 1;
  Ref<Rigidbody> body_;
};

}  // namespace lumora
