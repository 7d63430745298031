// Decides how much the device is asked to draw: from the player's choice, or else its class.
#pragma once

#include "core/singleton.h"
#include "engine/base/ref.h"

namespace lumora {

class Component;

class QualityManager : public Singleton<QualityManager> {
 public:
  static constexpr int kLow = 0;
  static constexpr int kMedium = 1;
  static constexpr int kHigh = 2;

  void Init();
  void SetFPS();
  void InitQualityLevel();
  void ActualSetQuality();
  // Toggles between low and high, and keeps the choice in the player's record.
  void Change2NextQualityLevel();
  bool IsHighQuality() const { return currentQualityLevel == kHigh; }

  void EnableShadow(bool newEnable);
  void ReverseShadow();

  // Classifies the device and makes that the level. Needs no loaded save.
  int GetQualityLevel();
  int GetAndroidDeviceLevel();

  // Destroys a model's cloth simulation, if it has one, at the low level.
  void ConfigCloth(Component* cloth) const;
  void EnablePostProcessEffect(Component* bloom, Component* depthOfField);
  void EnablePostProcessEffect(int level);

  int currentQualityLevel = kHigh;
  bool bEnablePostProcessEffect = false;

 private:
  Ref<Component> fastMobileBloom;
  Ref<Component> depthOfFieldDeprecated;
};

}  // namespace lumora
