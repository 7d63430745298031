// Rewards that the player has earned and that are not in the record yet: those in the reveal, and
// those still waiting for an animation. The save must never hold their price without them.
#pragma once

#include <functional>

namespace lumora::pending_rewards {

// Gives the action to call once the animation is over. `handOver` runs then, or in Settle if that
// comes first, and only once.
[[nodiscard]] std::function<void()> Owe(std::function<void()> handOver);

bool Any();
// Puts them all into the record, because the process may be about to end.
void Settle();

}  // namespace lumora::pending_rewards
