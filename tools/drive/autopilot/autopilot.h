// Plays a run as a person can: with fingers alone, none of them quicker or surer than a person's.
#pragma once

#include "drive/driver.h"
#include "engine/base/random.h"
#include "engine/input/input.h"

namespace lumora {

class Autopilot {
 public:
  explicit Autopilot(Driver& driver);

  // Until the run ends, the runner dies or so many real seconds have passed.
  void Play(double seconds);
  int presses() const { return presses_; }

  // Otherwise it steers only to stay alive, which measures how much a course demands.
  bool collects = true;

 private:
  bool Playing() const;
  void TakeTurn();
  void Hold(SteerSide side, float gameSeconds);
  void HitBoss();
  void Rest(float gameSeconds);
  void Pause();

  Driver& driver_;
  RandomStream unsteadiness_;
  double endsAt_ = 0;
  int presses_ = 0;
};

}  // namespace lumora
