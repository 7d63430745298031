// What must hold at every moment of play, whatever the player has done. A failed check throws
// a Fault.
#pragma once

#include <string>

#include "engine/base/json.h"

namespace lumora {

// No balance is negative, and the chosen character and pet are the player's own.
void CheckRecord();
// A shown text has no blank left unfilled and no broken number.
void CheckText(const std::string& path, const std::string& text);
// The hub is shown and still, and a tab of its menu bar would take a tap: it leads everywhere. The
// answers of the driver's `state` and `ui`.
bool AtUsableHub(const Json& state, const Json& ui);
// What is wrong with the screens that are open together, given the state of the run; empty if
// nothing is. They may disagree for a moment while one gives way to another.
std::string FindMuddle();

}  // namespace lumora
