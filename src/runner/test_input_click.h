// Steering: turns a press held on either button, or on either half of the screen, into a sideways
// step that eases in. It also opens and closes the two sides for the steering lessons.
#pragma once

#include "core/event_center.h"
#include "data/save/tutorial_type.h"
#include "engine/scene/behaviour.h"

namespace lumora {

class CoolDownButton;
class Sprite;

class TestInputClick : public Behaviour {
 public:
  static inline Ref<TestInputClick> Instance;

  void Describe(Fields& f) override;

  // The step for this physics step; negative to the left, which wins when both are held.
  float GetDelta() const;
  // The size of the step after a side has been held for so long.
  float DeltaAfter(float seconds) const;
  void Reset();

  void OnLeftDown() { Press(left_); }
  void OnLeftUp() { Release(left_); }
  void OnRightDown() { Press(right_); }
  void OnRightUp() { Release(right_); }
  bool leftPressed() const { return left_.pressed; }
  bool rightPressed() const { return right_.pressed; }
  bool canClickLeft() const { return left_.canClick; }
  bool canClickRight() const { return right_.canClick; }

  void StartMoveLeftTutorial();
  void StartMoveRightTutorial();
  void DisableRightByTutorial() { SetOpen(right_, false); }

  float MaxDelta = 0.1f;
  float MinDelta = 0.01f;
  float Time2MaxDelta = 0.2f;

 private:
  struct Side {
    TUTORIAL_TYPE lesson;
    EventTypes lessonBegins, lessonAnswered;
    void (TestInputClick::*startLesson)();
    Ref<CoolDownButton> button = {};
    Asset<Sprite> released = {}, held = {};
    bool pressed = false;
    bool canClick = true;
    bool awaitsLesson = false;
    bool introduced = false;  // Its lesson has begun, so a revive beyond it must find it open.
  };

  void Awake() override;
  void Update() override;
  void PrepareLesson(Side& side);
  void FollowLessons();
  void ReadTouches();
  void Press(Side& side);
  void Release(Side& side);
  void ReleaseBoth();
  static void SetPressed(Side& side, bool pressed);
  static void SetOpen(Side& side, bool open);
  static void ShowHint(Side& side, bool shown);

  Side left_{TUTORIAL_TYPE::MoveLeft, EventTypes::MoveLeftBegin, EventTypes::MoveLeft,
             &TestInputClick::StartMoveLeftTutorial};
  Side right_{TUTORIAL_TYPE::MoveRight, EventTypes::MoveRightBegin, EventTypes::MoveRight,
              &TestInputClick::StartMoveRightTutorial};
  double startPressTime = 0;
};

}  // namespace lumora
