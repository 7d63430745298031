// What must hold at every moment of play, whatever the player has done. Each throws a Fault.
#pragma once

#include <string>

namespace lumora {

// No balance is negative, and the chosen character and pet are the player's own.
void CheckRecord();
// A shown text has no blank left unfilled and no broken number.
void CheckText(const std::string& path, const std::string& text);

}  // namespace lumora
