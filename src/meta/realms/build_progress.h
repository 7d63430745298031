// The control that builds one of a realm's three buildings, a step at a time.
#pragma once

#include "meta/realms/cultivate_component.h"

namespace lumora {

class CultivateComponent::BuildProgress : public Tracked {
 public:
  // The second temple, the main temple and the portal.
  static constexpr int kGroups = 3;

  BuildProgress(Ref<Object> root, WorldMap theme, Ref<Object> building, int buildIndex,
                Ref<CultivateComponent> component);

  void Refresh();
  void RefreshCountAndSprite();
  void BuildClick();
  void ActualBuild();
  Ref<Object> GetRoot() const { return root; }

 private:
  int firstStep() const;
  int lastStep() const;
  bool IsOnOffer() const;

  WorldMap theme;
  Ref<CultivateComponent> component;
  int buildIndex;
  Ref<Object> root;
  Ref<CoolDownButton> buttonBuild;
  CostLabel cost;
  std::vector<Ref<Image>> progress;   // A pip for each step.
  int currentIndexInUnlockList = -1;  // The step that the button builds next.
  std::vector<Ref<Object>> buildingFx;
};

}  // namespace lumora
