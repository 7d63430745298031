// A piece of animation: curves that drive objects and their components' fields, and timed events.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/base/node.h"

namespace lumora {

// One thing that can be animated, named from the animator's object.
struct AnimatedProperty {
  enum class Kind { Position, Rotation, Scale, Active, Field };
  bool operator==(const AnimatedProperty&) const = default;

  std::string path;  // Or the name of an object at any depth; empty for the animator's own.
  Kind kind = Kind::Position;
  std::string component, field;
};

struct AnimationClip {
  static constexpr int kEveryAxis = -1;

  struct Track {
    AnimatedProperty property;
    int axis = kEveryAxis;
    bool relative = false;  // Added to the value that the property has at rest.
    Curve curve;
    Node source;  // For the message when the property is missing.
  };
  struct Event {
    float time = 0;
    std::string name;
    float value = 0;
  };

  void Read(const Node& node);

  float length = 1;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Event> events;
};

}  // namespace lumora
