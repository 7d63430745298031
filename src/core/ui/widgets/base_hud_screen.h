// The base of the screens that are scene behaviours rather than windows.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class BaseHUDScreen : public Behaviour {
 public:
  virtual void PreInit() {}
  virtual void Initialize() {}
  virtual void InitIn() {}
  virtual void InitOut() {}
  virtual void HandleBackKey() {}
};

}  // namespace lumora
