// The close of a boss fight: every tap strikes the boss, and one great blow ends it.
#pragma once

#include <optional>

#include "core/ui/ui_window.h"
#include "engine/scene/routine.h"

namespace lumora {

class CoolDownButton;

class HitBossUIPanel : public UIPanel {
 public:
  void OnInit() override;
  void OnEnable(const UIParams& params) override;
  void OnDisable(const UIParams& params) override;

  // What the great blow leaves of a boss's health. The level counts from 1.
  static float HpAfterSuperHit(float hp, int level);

 private:
  void OnUpdate() override;
  void OnCameraMoveOver() { canTouch = true; }
  void OnBossSuperHit();
  void OnSuperHitTriggerIn() { OnClickSuperHit(); }
  void OnClickSuperHit();
  Routine SlowMontion();
  void RestoreTimeScale();

  Ref<Object> canvas_, hitEffect_, effectGroup_, hint_, superEffect_;
  Ref<CoolDownButton> SuperHitButton;
  bool canTouch = false;
  bool hasClickSuperHit = false;
  float _PreviousTimeScale = 1;
  bool slowedByBoost_ = false;
  std::optional<RoutineHandle> slowMotion_;
};

}  // namespace lumora
