// A realm's island: it shows what has been built, and takes the taps on its chest and its portal.
#pragma once

#include "meta/realms/cultivate_component.h"
#include "services/ads/video_offer.h"

namespace lumora {

class Camera;
class WorldText;

class CultivateComponent::Cultivate3DThemeItem : public Tracked {
 public:
  explicit Cultivate3DThemeItem(WorldMap theme);

  void Refresh();
  void OnUpdate();
  void SetActive(bool active);
  void PlayFullScreenEffect();
  void EnableLightShdow(bool /*enable*/) {}
  Ref<Object> GetRootTransform() const { return root; }
  // Where the effects of a building are.
  Ref<Object> GetBuildingObject(int group) const { return buildingObjects.at(group); }

  bool IsPortalOpen() const;
  void OpenChangeThemeWindow();

 private:
  void RefreshChest();
  void ShowChestWait();
  void TouchInput();
  void OnOpenChest();
  void PlayChestOpening();
  void GiveChestReward();

  WorldMap theme;
  Ref<Object> root;
  Ref<Camera> camera;
  Ref<Object> rocks, lightUp;
  std::vector<Ref<Object>> steps, buildingObjects;
  Ref<Object> fullScreenEffect;

  Ref<Object> treatureBox, particleOpen, particleNormal;
  Ref<Animator> treatureBoxAnimator;
  Ref<WorldText> coolDownText;
  OfferInView chestButton;
  int TreatureBoxLayer, PortalLayer;
  // The six islands show the same chest.
  static inline bool treatureCanClick = false;
};

}  // namespace lumora
