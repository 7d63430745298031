// Road modules: what the importer makes of a design.
#pragma once

#include "engine/scene/fields.h"

namespace lumora {

struct DataObstacle {
  void Describe(Fields& f);

  std::string _obstacleUID;
  Vec3 _pos{0};  // Lane, row and 0, of its first cell.
  Vec3 _scale{1};
  Quat _rotation;
};

struct ModuleData {
  void Describe(Fields& f);
  void Init(std::string name, std::vector<DataObstacle> allObstacle, int height, int numModule,
            bool flipable) {
    *this = {std::move(name), height, numModule, flipable, std::move(allObstacle)};
  }

  std::string _name;
  int _height = 0;
  int _numModule = 0;
  bool _flipable = false;
  std::vector<DataObstacle> _allObstacle;
};

struct ListModuleData {
  using Modules = std::vector<Asset<ModuleData>>;

  void Describe(Fields& f);
  void Init(const Modules& data) {
    if (!allModuleData) allModuleData = data;
  }

  std::optional<Modules> allModuleData;
};

}  // namespace lumora
