// A cheap imitation of the runner, with which the autopilot tries out ways through the course.
#pragma once

#include <span>

#include "drive/autopilot/course_view.h"

namespace lumora {
class MainCharacter;
}

namespace lumora::autopilot {

// One imagined runner.
struct Ghost {
  enum class Fate { Running, Finished, Dead };

  Vec3 at{0};
  float rise = 0;  // Upward speed.
  float push = 0;  // Forward speed on top of the running speed.
  float speed = 0;
  float longGravity = 0, shortGravity = 0;
  float airGravity = 0, airFactor = 1;  // Of the present jump.
  bool airborne = false, longJump = false;
  const Feature* lastHint = nullptr;
  Fate fate = Fate::Running;
  float cost = 0;  // Risks run, less prizes won.
};

class RunnerModel {
 public:
  // Every feature must outlive the model.
  RunnerModel(MainCharacter& runner, std::span<const Feature> course);

  Ghost Now() const;
  // One physics step with the given steering step, among the features that are near.
  void Step(Ghost& ghost, float steering, std::span<const Feature* const> near) const;

 private:
  void Meet(Ghost& ghost, Vec3 from, const Feature& feature) const;
  void Stand(Ghost& ghost, const Feature& floor, std::span<const Feature* const> near) const;
  void Jump(Ghost& ghost) const;
  bool Overlaps(Vec3 at, const Bounds& box) const;

  MainCharacter& runner_;
  std::span<const Feature> course_;
  Vec3 half_;
  float step_, gravity_, friction_;
};

}  // namespace lumora::autopilot
