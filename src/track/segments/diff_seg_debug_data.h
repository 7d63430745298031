// A course's road lists by name, as they are exported for inspection.
#pragma once

#include <string>
#include <vector>

namespace lumora {

class JsonMembers;

struct SegconfigDebugData {
  void Members(JsonMembers& m);

  std::string _segConfigName;
  std::vector<std::string> _listRoadTake;
};

struct DiffSegDebugData {
  void Members(JsonMembers& m);

  std::string Name;
  std::vector<SegconfigDebugData> _listSegConfig;
};

}  // namespace lumora
