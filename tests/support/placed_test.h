// The fixture of tests for screens that the game never opens: they put the template in the scene.
#pragma once

#include "engine/scene/template.h"
#include "support/screens_test.h"

namespace lumora {

class PlacedTest : public ScreensTest {
 protected:
  // Over the hub and under the dialog. It has had its first frame when this returns.
  template <class T>
  Ref<T> Place(const std::string& name) {
    const Ref<Object> root = Instantiate(RequireTemplate("Prefabs/" + name), FindObject("UI/Top"));
    driver->Step();
    return root->GetInChildren<T>();
  }
};

}  // namespace lumora
