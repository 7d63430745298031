// The holder's life and its file.

#include "data/save/save_game.h"

#include "core/data_center.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/json_record.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"
#include "meta/rewards/pending_rewards.h"
#include "platform/platform.h"
#include "platform/safe_file.h"

namespace lumora {
namespace {

constexpr char kFileName[] = "data.json";

// When it cannot be told, there may be a file.
bool MayExist(const std::string& path) {
  // With an error code the query does not throw; a failure other than a missing file gives another
  // type and so counts as a file. Links are not followed, so a dangling one counts too.
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() !=
         std::filesystem::file_type::not_found;
}

}  // namespace

LUMORA_COMPONENT(SaveGame);

SaveGame::SaveGame() : dataSaveDetail(std::make_unique<DataSaveDetailNew>()) {}
SaveGame::~SaveGame() = default;

void SaveGame::Awake() {
  _this = this;
  if (const auto& folder = platform().dataFolder; !folder.empty())
    SavePathJSON = folder / kFileName;
  KeepAlive(object());
  Lifecycle::onPause.Add(this, &SaveGame::OnApplicationPause);
  Lifecycle::onQuit.Add(this, &SaveGame::OnApplicationQuit);
}

void SaveGame::Update() {
  // Tried on each update outside a run; the interval check in ActualSave keeps this from writing
  // every time.
  if (!DataCenter::Instance().IsPlayGame()) DataSave(false);
}

void SaveGame::OnApplicationPause(bool pause) {
  log::Info("{}", Format("on app pause {0}, {1} , {2}", pause, !dataSaveDetail, dataLoaded));
  if (!pause || !dataLoaded) return;
  log::Info("DataSave");
  pending_rewards::Settle();  // A process in the background may be ended without notice.
  DataSave(true);
}

void SaveGame::OnApplicationQuit() {
  // Settled first, because the forced save below does not wait for pending rewards.
  pending_rewards::Settle();
  DataSave(true);
}

// A readable file is taken as the record. With no file, or one that fails to load, the player
// starts anew, but in the second case the flag makes the first save move the old file aside.
void SaveGame::DataLoad() {
  // The repair would cut the player's lists down to the rows of empty tables.
  LUMORA_ASSERT(GameDesign::Instance()._FileLumora_Character._SheetCharacter.totalData > 0);

  if (MayExist(SavePathJSON)) {
    if (TryLoadFile()) {
      dataLoaded = true;
      return;
    }
    unreadableFileInPlace = true;
  }
  DataDefault();
  // Set before the save, which would otherwise return without writing.
  dataLoaded = true;
  DataSave(true);
  ConfigForUtil();
}

// A failure at any step, fitting to the design included, gives false. The record may then be half
// filled, so the caller must replace it, as DataLoad does through DataDefault.
bool SaveGame::TryLoadFile() {
  log::Info("Begin JSON Parse:{}", SavePathJSON);
  try {
    const std::optional<std::string> text = ReadFile(SavePathJSON);
    if (!text) throw Fault("the file cannot be read");
    const Json json = Json::Parse(*text);
    if (!json.IsObject()) throw Fault("the file holds no record");
    *dataSaveDetail = DataSaveDetailNew();
    FromJson(json, *dataSaveDetail);
    SynDataSaveFromDesign();
  } catch (const std::exception& problem) {
    log::Error("Parse Json Failed:{}", problem.what());
    return false;
  }
  log::Info("Parse Json Success path:{}", SavePathJSON);
  return true;
}

void SaveGame::SetAsideUnreadableFile() {
  if (MayExist(SavePathJSON)) {
    log::Warn("The unreadable save is kept as {}", MoveAside(SavePathJSON).string());
  }
  // Reached only once the move has succeeded. If it throws, ActualSave catches that before
  // writing, and a later save tries again.
  unreadableFileInPlace = false;
}

void SaveGame::DataSave(bool force) { ActualSave(*dataSaveDetail, SavePathJSON, force); }

void SaveGame::ActualSave(const DataSaveDetailNew& datToSave, const std::string& savePathjson,
                          bool force) {
  if (!dataLoaded || savePathjson.empty()) return;
  // After a save at second 100, an unforced one at 160 is skipped and one at 161 may go ahead. The
  // very low starting value lets the first one through.
  if (!force && Time::now() - lastSaveTime <= SAVEINTERVALSECONDS) return;
  // Otherwise the file could hold a reward's price without the reward.
  if (!force && pending_rewards::Any()) return;
  // Set before the attempt, so after a failed write unforced saves also wait out the interval
  // instead of retrying at once.
  lastSaveTime = Time::now();
  try {
    // A save to some other path does not endanger the unreadable file, so it leaves both file and
    // flag alone.
    if (unreadableFileInPlace && savePathjson == SavePathJSON) SetAsideUnreadableFile();
    ReplaceFile(savePathjson, ToJson(datToSave).Dump());
    log::Info("Save JSON Success:{}", savePathjson);
  } catch (const std::exception& problem) {
    log::Error("Save JSON Failed {}", problem.what());
  }
}

}  // namespace lumora
