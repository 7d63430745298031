// Imports a designer's road text, and answers its modules.
#include "drive/driver.h"
#include "engine/base/files.h"
#include "track/tools/map_reader.h"
#include "track/tools/obstacle_define.h"

namespace lumora {
namespace {

// A module stores only the ids of its obstacles, so their names are looked up in the definitions,
// which must have been fetched by then. Lane and row lose any fraction.
Json Describe(const ModuleData& module, const ObstacleDefineSO& definitions) {
  Json obstacles = Json::Array();
  for (const DataObstacle& obstacle : module._allObstacle) {
    obstacles.Add(
        Json::Object({{"id", obstacle._obstacleUID},
                      {"name", definitions.GetObstacleDefineById(obstacle._obstacleUID)->_name},
                      {"lane", int(obstacle._pos.x)},
                      {"row", int(obstacle._pos.y)}}));
  }
  return Json::Object({{"name", module._name}, {"obstacles", std::move(obstacles)}});
}

Json ImportCommand(Driver&, Arguments& arguments) {
  const std::string file = arguments.Rest();
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw Fault(fmt::format("cannot read '{}'", file));

  // The order matters: the reader needs its text and the fetched definitions before it reads the
  // design, and the module list is looked at only after CreateListMapDataSO. The answer is then
  // built from that list, so it shows what the import produced and not what the text says.
  MapReader reader;
  reader._RoadDesignTxt = *text;
  reader._defineObst = RequireAsset<ObstacleDefineSO>("Tools/Obstacles");
  reader._defineObst->FetchAllObstacle();
  reader.ReadRoadDataFromDesign();
  reader.PrintAllRoad();
  reader.CreateListMapDataSO();

  Json modules = Json::Array();
  for (const Asset<ModuleData>& module : *reader._moduleData->allModuleData) {
    modules.Add(Describe(*module, *reader._defineObst));
  }
  return Json::Object({{"modules", std::move(modules)}});
}

LUMORA_DRIVE_COMMAND("import", ImportCommand);

}  // namespace
}  // namespace lumora
