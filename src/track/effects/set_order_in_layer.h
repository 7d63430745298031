// Fixes the sorting order of the renderer beside it, and reports it loudly: a designer's probe.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class SetOrderInLayer : public Behaviour {
 public:
  void Describe(Fields& f) override { f("orderInLayer", orderInLayer); }

 private:
  void OnStart() override;

  int orderInLayer = 0;
};

}  // namespace lumora
