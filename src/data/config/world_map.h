// The six worlds. The player meets them in another order: see ConfigConst::ThemeOrder.
#pragma once

namespace lumora {

enum class WorldMap { Mars, Jungle, Ice, Light, Dark, Volcano };

inline constexpr int kWorldCount = 6;

}  // namespace lumora
