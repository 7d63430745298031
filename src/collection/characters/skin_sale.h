// What a character's skins cost, and the buying of one.
#pragma once

#include <optional>

namespace lumora {

// In stars. The base look is not for sale.
std::optional<int> SkinPrice(int character, int skin);

// Takes the stars and makes it the character's skin. False, with nothing changed, when the player
// cannot buy it.
bool TryBuySkin(int character, int skin);

}  // namespace lumora
