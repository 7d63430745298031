// Where everything on one road lies, worked out from its plan for the speed it will be run at.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/roads/flight.h"
#include "engine/base/node.h"

namespace lumora::bake {

inline constexpr float kTileLength = 10;

// How a road will be run.
struct Pace {
  float speed = 20;
  // Gaps are cleared at this speed too.
  float slowest = 20;
  float gravity = kLongJumpGravity;
  // Lengthens the plan, so that a faster runner keeps some of the time to react.
  float stretch = 1;
  bool mirrored = false;
};

// Positions are in the road's own space, and those of things that stand are at their foot.
struct RoadLayout {
  struct Platform {
    Vec3 start;  // the middle of the near top edge
    float width, length;
    bool forked = false;  // another lies beside it
    float landing = 0;    // how far along it a leap comes down; 0 when it is run on to

    float end() const { return start.z + length; }
  };
  struct Hint {
    Vec3 at;
    float width;
    bool leap;  // a long jump off a platform
  };
  struct Obstacle {
    std::string kind;
    Vec3 at;
    float scaleX = 1;
    float turn = 0;
  };
  // A trigger across the whole road, or just `width` of it.
  struct Zone {
    std::string tag;
    Vec3 at;
    float width = 0;
    std::string lesson = {};
  };
  struct Named {
    std::string name;
    Vec3 at;
  };
  struct Spot {
    Vec3 at;
    const Node* line;
  };
  // A rectangle of (x, z) that the runner must not touch.
  struct Barrier {
    Vec2 min, max;
    const Node* line;
  };
  struct Span {
    float from, to;
  };
  struct Fight {
    struct Stone {
      Vec3 at;
      bool rolls;
      const Node* line;
    };

    int boss;     // from 1
    float start;  // the z at which the runner calls it down
    int spare;    // how many of the stones stay up, in each attack
    const Node* line;
    std::vector<Stone> stones = {};
    std::vector<Vec3> weapons = {};
    std::vector<Vec3> orbs = {};
    bool closed = false;  // it has had its showdown
  };

  std::vector<Platform> platforms;
  std::vector<Hint> hints;
  std::vector<Obstacle> obstacles;
  std::vector<Zone> zones;
  std::vector<Named> props;  // by template path
  std::vector<Named> marks;
  std::vector<Vec3> sandfalls;
  std::vector<std::vector<Spot>> coinLines;
  std::vector<std::vector<Spot>> coinArcs;
  std::optional<Spot> gift;   // a pickup on the way
  std::optional<Spot> prize;  // one that asks for something
  std::optional<Fight> fight;
  std::vector<Barrier> barriers;
  std::vector<Span> leaps;  // from take-off to landing, along z
  float end = 0;
  float headWidth = 0, tailWidth = 0;

  // `plan` must outlive the layout. The first platform begins at z = `start`.
  static RoadLayout FromPlan(const Node& plan, const Pace& pace, float start = 0);
};

}  // namespace lumora::bake
