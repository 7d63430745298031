// Imports a road design, written in a spreadsheet as blocks of six lanes, as road modules.
#pragma once

#include "engine/scene/behaviour.h"
#include "track/tools/map.h"

namespace lumora {

class MapReader : public Behaviour {
 public:
  static constexpr const char* PathObstacleDefine = "_Lumoran_v2/ToolMapDesign/_ObstacleDefine/";
  static constexpr const char* PathModulePrefab = "_Lumoran_v2/ToolMapDesign/_Modules/";
  static inline Ref<MapReader> instance;

  void Describe(Fields& f) override;

  // A malformed text is a Fault that names its line, and leaves no block.
  void ReadRoadDataFromDesign();
  void CreateListMapDataSO();
  void CreateListModuleSO(ListModuleData::Modules data) {
    _moduleData->allModuleData = std::move(data);
  }
  void PrintAllRoad() const;

  std::vector<Map> listMap;
  Asset<ObstacleDefineSO> _defineObst;
  Asset<ListModuleData> _moduleData = std::make_shared<ListModuleData>();
  std::string _RoadDesignTxt;  // The text itself.

 private:
  void Awake() override { instance = this; }
};

}  // namespace lumora
