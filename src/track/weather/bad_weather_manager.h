// The switchboard of a road's weather: lightning, storms and a boss's falling stones.
#pragma once

namespace lumora {

class BadWeatherManager {
 public:
  static void LightningEnable();
  static void LightningDisable();
  // Roads may mark a storm, but it has no effect.
  static void StormEnable() {}
  static void StormDisable() {}
  static void HailStoneEnable();
  static void HailStoneDisable();
  static void DisableAll();
};

}  // namespace lumora
