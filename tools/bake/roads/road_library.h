// Makes a template of a `Road` entry for each way in which the courses use it.
#pragma once

#include <map>

#include "bake/bake.h"
#include "bake/roads/road_template.h"

namespace lumora::bake {

// An endless runner can lag this far behind a segment's speed, for the few pieces after a start or
// a revive that share a spawn index.
inline constexpr float kSpeedLag = 2;

class RoadLibrary {
 public:
  struct Use {
    float speed = 20;  // unless the road has a speed of its own
    bool mirrored = false;
    Pickups pickups;
  };
  struct Road {
    bool HasZone(std::string_view tag) const { return CountZones(tag) > 0; }
    int CountZones(std::string_view tag) const;
    bool HasLesson() const;
    float seconds() const { return layout.end / pace.speed; }

    std::string path;
    Pace pace;
    RoadLayout layout;
  };

  explicit RoadLibrary(Bake& bake) : bake_(bake) {}

  // The roads that have a speed of their own, as "Roads/<name>".
  void MakeFixedRoads();
  // Fails at `asker` when there is no such road or it lacks a spot that is asked for.
  const Road& Get(const std::string& name, const Use& use, const Node& asker);

 private:
  const Road& Make(const Entry& entry, const std::string& path, const Use& use);

  Bake& bake_;
  std::map<std::string, std::shared_ptr<const Road>> made_;
};

}  // namespace lumora::bake
