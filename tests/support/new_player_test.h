// The fixture of tests that play as a newcomer does, by fingers alone: it follows each guide, and
// between guides it runs the next level, builds what it can pay for and moves on to the next realm.
// It keeps nothing in mind but the save, so it can take over at any point, also after a relaunch.
#pragma once

#include "data/save/tutorial_type.h"
#include "support/screens_test.h"

namespace lumora {

class NewPlayerTest : public ScreensTest {
 protected:
  // Ends the test if the goal is not reached in so many seconds of play.
  void PlayUntil(const std::function<bool()>& goal, double seconds = 600);
  // Stops with the step on show, unanswered.
  void PlayUntilShown(TUTORIAL_TYPE step, double seconds = 600);
  void PlayUntilDone(TUTORIAL_TYPE step, double seconds = 600);

  static bool IsShown(TUTORIAL_TYPE step);
  static bool IsDone(TUTORIAL_TYPE step);
  // The steps shown so far, over all launches, by number.
  std::vector<int> GuidesSeen() const;

 private:
  void TakeTurn();
  bool FollowGuide();
  bool AnswerPopUp();
  void Run();
  void ActInHub();
  void MoveToNextRealm();
  // Taps the first of these that a finger can reach now.
  bool TapAny(std::initializer_list<std::string> paths);
};

}  // namespace lumora
