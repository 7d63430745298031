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

  virtual void TakeTurn();
  // Each answers whether there was anything to attend to.
  bool FollowGuide();
  bool AnswerPopUp();
  // Taps the first of these that a finger can reach now.
  bool TapAny(std::initializer_list<std::string> paths);
  // In the world carousel: turns so many cards on, or back, and moves there if it can.
  void MoveHomeBy(int realms);
  // The realm's control that is next to press, or nothing while that costs too much.
  static std::string NextInRealm();

  // Otherwise it steers only to stay alive, and picks up what happens to lie in its way.
  bool goesForPickups = true;

 private:
  void Run();
  void ActInHub();
};

}  // namespace lumora
