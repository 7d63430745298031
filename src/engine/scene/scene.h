// Scenes: one at a time, each replacing the last but for the objects marked to be kept.
#pragma once

#include <string>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace lumora {

// Call it between frames. A scene that is missing or broken is a Fault.
void LoadScene(const std::string& name);
// Reads the scene in one frame and swaps it in at the start of a later one; the handle stops
// running when that is done.
RoutineHandle LoadSceneAsync(std::string name);
const std::string& CurrentSceneName();

// Lets the object, and whatever stands above it, outlive its scene.
void KeepAlive(Ref<Object> object);
int CountSceneObjects();

// For the frame loop.
void SwapInLoadedScene();

}  // namespace lumora
