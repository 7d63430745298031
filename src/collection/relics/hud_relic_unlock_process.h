// The notice that tells, during a run, what is left of the playing character's relic quest.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class CanvasGroup;
class Image;
class Text;

class HudRelicUnlockProcess : public Behaviour {
 public:
  static inline Ref<HudRelicUnlockProcess> Instance;

  void Describe(Fields& f) override;

  // False, and nothing shows, where no relic quest can advance.
  bool SetAppearRelicUnlock();
  void SetRunOutRelicUnlock();
  bool isStatusActive() const;

  Ref<CanvasGroup> _canvasRelicUnlockStatus;
  Ref<Image> _iconRelicUnlock, _relicUnlockFill;
  Ref<Text> _relicUnlockInfo;

 private:
  void Awake() override { Instance = this; }
  void Update() override;
  void ShowRemaining();
  Routine RunOutRelicUnlock();

  RoutineHandle leaving_;
};

}  // namespace lumora
