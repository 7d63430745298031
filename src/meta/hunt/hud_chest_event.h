// A strip of three chests that slides in from the left, paused or not, and a slot for their loot.
#pragma once

#include "engine/resources/asset.h"
#include "engine/scene/behaviour.h"

namespace lumora {

class Image;
class Sprite;
class Text;
class UiRect;

class HudChestEvent : public Behaviour {
 public:
  static inline Ref<HudChestEvent> Instance;

  void Describe(Fields& f) override;

  // Locks the three chests and slides in.
  void Init();
  void InEvent();
  void OutEvent();

  Ref<UiRect> _rect;  // Its object carries a CanvasGroup.
  Ref<Image> _chest_1, _chest_2, _chest_3;
  Asset<Sprite> _normalLock, _hardLock, _insaneLock;
  Asset<Sprite> _normalActive, _hardActive, _insaneActive;

 private:
  void Awake() override { Instance = this; }
  Routine Slide(bool in);

  RoutineHandle sliding_;
};

class ItemsLootInterface : public Behaviour {
 public:
  void Describe(Fields& f) override;

  Ref<Image> _avt;
  Ref<Text> _num;
};

}  // namespace lumora
