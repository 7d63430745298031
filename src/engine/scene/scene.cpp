/*
 * Replaces the objects of one scene with those of another. Content is read before SwapIn touches
 * anything, so a scene that cannot be read leaves the present one standing. LoadScene swaps at
 * once, while LoadSceneAsync leaves the content in `waiting` until SwapInLoadedScene takes it.
 */
#include "engine/scene/scene.h"

#include <optional>

#include "engine/base/node.h"
#include "engine/resources/resources.h"
#include "engine/scene/template.h"

namespace lumora {
namespace {

struct SceneContent {
  std::string name;
  Node node;
};

std::string currentName;
std::vector<Ref<Object>> kept;
std::optional<SceneContent> waiting;

SceneContent Read(const std::string& name) { return {name, ReadResourceNode(name, "Scene")}; }

void SwapIn(const SceneContent& scene) {
  for (Object* top : SceneRoot().children()) {
    // One kept object saves the whole branch it stands in, siblings included.
    if (std::ranges::none_of(kept, [&](Object* keep) { return keep && keep->IsWithin(top); })) {
      Destroy(top);
    }
  }
  // Destroy only queues, so the old objects are removed here, before the new ones are built beside
  // them.
  FlushDestroyed();
  currentName = scene.name;
  scene.node.AllowOnly({"objects"});
  BuildObjects(scene.node["objects"], SceneRoot());
}

Routine LoadOverFrames(std::string name) {
  co_await NextFrame();
  waiting = Read(name);
  while (waiting) co_await NextFrame();
}

int CountBelow(const Object& object) {
  int count = object.childCount();
  for (const Object* child : object.children()) count += CountBelow(*child);
  return count;
}

}  // namespace

void LoadScene(const std::string& name) { SwapIn(Read(name)); }

RoutineHandle LoadSceneAsync(std::string name) {
  return RunRoutine(nullptr, LoadOverFrames(std::move(name)));
}

void SwapInLoadedScene() {
  // Emptied before the swap, so a scene that fails to build is not tried again and the waiting
  // routine still ends.
  if (waiting) Guarded([] { SwapIn(*std::exchange(waiting, std::nullopt)); });
}

const std::string& CurrentSceneName() { return currentName; }
void KeepAlive(Ref<Object> object) { kept.push_back(object); }
int CountSceneObjects() { return CountBelow(SceneRoot()); }

}  // namespace lumora
