/*
 * Holds the one set of tables and fills it all or nothing. The path prefix gives the resource
 * name, the resource's bytes go to each file in blob order, and the first Fault empties every file
 * again and leaves its reason in load_error_. Set the prefix before the load without arguments.
 */
#include "data/design/game_design.h"

#include "data/design/blob_reader.h"
#include "engine/base/files.h"
#include "engine/resources/resources.h"

namespace lumora {

GameDesign& GameDesign::Instance() {
  // Never destroyed, so that the save can still read it while the process shuts down.
  static GameDesign* const instance = new GameDesign;
  return *instance;
}

void GameDesign::SetPathLoad(std::string path) { _pathLoad = std::move(path); }

// The prefix is joined as it stands, so it brings its own separator: "data/" gives
// "data/GameDesign".
std::string GameDesign::GetPathLoad() const { return _pathLoad + "GameDesign"; }

bool GameDesign::LoadAllData() {
  const std::optional<std::string> blob = ReadFile(ResourceFile(GetPathLoad(), design::kBlobKind));
  return blob ? LoadAllData(*blob) : Fail("the resource is missing");
}

bool GameDesign::LoadAllData(design::Blob blob) {
  try {
    for (ClassFile* file : files_) file->Load(blob);
  } catch (const Fault& fault) {
    return Fail(fault.what());
  }
  load_error_.clear();
  return true;
}

std::vector<GameDesign::ClassSheet*> GameDesign::Sheets() {
  std::vector<ClassSheet*> sheets;
  for (const ClassFile* file : files_) {
    sheets.insert(sheets.end(), file->sheets().begin(), file->sheets().end());
  }
  return sheets;
}

bool GameDesign::Fail(std::string reason) {
  for (ClassFile* file : files_) file->UnLoad();
  load_error_ = fmt::format("Cannot load the design tables ({}): {}", GetPathLoad(), reason);
  log::Error("{}", load_error_);
  return false;
}

}  // namespace lumora
