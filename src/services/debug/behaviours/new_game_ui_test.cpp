/*
 * Polls the arrow keys each frame to drive UIManager, and has a separate static test that writes a
 * small JSON record.
 */
#include "services/debug/behaviours/new_game_ui_test.h"

#include "core/ui/ui_manager.h"
#include "engine/base/files.h"
#include "engine/input/input.h"
#include "engine/input/keys.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace lumora {

LUMORA_COMPONENT(NewGameUITest);

void NewGameUITest::A::SetA(int value) {
  aa = value;
  // Runs after the value is stored, and is skipped while no action is set.
  if (action) action();
}

void NewGameUITest::Test() {
  A record;
  record.SetA(1);
  record.SetA(2);
  // A relative name is resolved against the working directory, so the error below shows the full
  // path.
  const auto file =
      std::filesystem::absolute(platform().settings->String("uiTestFile", "ui_test.json"));
  // Only the last value set is written, here 2.
  if (!WriteFile(file, Json::Object({{"a", record.a()}}).Dump())) {
    log::Error("Cannot write {}", file.string());
  }
}

void NewGameUITest::Update() {
  using input::KeyPressed;
  if (KeyPressed(key::kUp)) {
    UIManager::Instance().Back();
  } else if (KeyPressed(key::kRight) && !KeyPressed(key::kDown) && !KeyPressed(key::kLeft)) {
    UIManager::Instance().OpenWindow(UIWindowType::Shop, {true});
  }
}

}  // namespace lumora
