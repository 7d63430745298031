// The panel over a working building. A character prays there for some hours, and the player then
// collects what the building yields.
#pragma once

#include "engine/resources/asset.h"
#include "meta/realms/cultivate_component.h"
#include "meta/rewards/type_reward.h"
#include "services/ads/video_offer.h"

namespace lumora {

class ParticleSystem;
class Texture;
namespace design {
struct BuildingRow;
}

class CultivateComponent::BuildingInfo : public Tracked {
 public:
  // The saved levels of a building that is not built yet, and of one that can rise no further.
  static constexpr int kLocked = -1, kTopLevel = 2;

  // What a job at that building yields.
  static TypeReward OutputOf(int buildIndex);

  BuildingInfo(Ref<Object> root, int buildIndex, Ref<Object> building, WorldMap theme);

  void Update();
  void Refresh();
  // Its realm is out of view: its quick-finish button is reported again when it comes back.
  void LeaveView() { quickFinishButton.Leave(); }

  void OnClickPray();
  void OnClickCollect();
  void OnClickQuickFinish();
  void PrayActionTutorial() { OnClickPray(); }

  const Ref<Object> root;

 private:
  SaveGame::CultivateWorkingInfo& slot() const;
  const design::BuildingRow& designConfig() const;

  void SendToWork(int character);
  void LevelUp();
  void CollectReward();
  bool JudgeCanshowQuickFinish() const;
  void ShowQuickFinish(bool shown);
  void UpdateCountdown();
  void UpdateWorkingRenderer();
  void UpdateFinishedRenderer();
  void HideEffects();
  Asset<Texture> GetWorkingOutputTexture() const;

  int buildIndex;  // Its work slot.
  WorldMap theme;
  Ref<Text> info, level, cooldowntime;
  Ref<Object> working, finished, portraitHolder;
  Ref<Image> imgCharacter;
  Ref<CoolDownButton> open, collect, quickFinish;
  Ref<Object> particleWorking, particleFinished;
  Ref<ParticleSystem> particleWorkingRenderer, particleFinishedRenderer;
  OfferInView quickFinishButton;
};

}  // namespace lumora
