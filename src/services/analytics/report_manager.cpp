/*
 * Builds the JSON text of each gameplay event and sends it through one helper, Send, which also
 * logs it. Most methods only name their arguments, while others add the role, the level or the ad
 * slot from the save, the run's data and the ad services. A few values live from one call to the
 * next: StartGame sets the time from which EndPlay measures, AdSend keeps the code that AdShow
 * reports, and Combo and AdShowEnd reset what they have used. The role helpers read
 * SaveGame::_this without a test, so the save must exist before the events that use them.
 */
#include "services/analytics/report_manager.h"

#include "core/data_center.h"
#include "core/game_mode.h"
#include "core/net_time.h"
#include "data/config/config_const.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "data/save/save_game.h"
#include "engine/base/json.h"
#include "platform/event_log.h"
#include "platform/game_sdk.h"
#include "platform/platform.h"
#include "runner/main_character.h"
#include "services/ads/platform_ads_controller.h"
#include "services/localization/localized_resources_manager.h"
#include "track/segments/segment_manager.h"

namespace lumora {
namespace {

constexpr char kAdType[] = "reward_video";
// Indexed by material id, which is also the position in DataCenter's ArrayCurrentEndlessItem. A
// change of order here would report materials under each other's names.
constexpr const char* kMaterialNames[] = {"砂砾", "雪花", "羽毛", "灵叶", "火焰", "精矿"};

// The members are sent in the order in which the caller lists them. The text is made once, so the
// log shows exactly what was sent.
void Send(std::string_view event, std::initializer_list<Json::Member> members) {
  const std::string text = Json::Object(members).Dump();
  platform().events->Send(event, text);
  log::Info("埋点测试：{}", text);
}

std::string RoleName() {
  return LocalizedResourcesManager::Instance().GetCharacterName(
      SaveGame::_this->GetCharacterPlaying());
}

// Character 3 in skin 1 gives "3-1". The skin number is the one saved for the character being
// played.
std::string RoleSkin() {
  return fmt::format("{}-{}", SaveGame::_this->GetCharacterPlaying(),
                     SaveGame::_this->GetSkinCharacterPlaying());
}

// A negative index means that no pet is chosen, and it must be caught before it is used to pick a
// row of the sheet. The caller supplies the word for that case because the events differ: InitInfo
// sends "be_null", the start and end of a run "null".
std::string RolePet(const char* withoutPet) {
  const int pet = SaveGame::_this->GetIndexPetChoosing();
  return pet < 0 ? withoutPet : GameDesign::Instance()._FileLumora_Pets._SheetPets[pet].name;
}

// The mode is tested first, so the special event flag has no effect in a level. Without a segment
// manager an endless run counts as an ordinary one.
const char* RunType() {
  if (!InEndlessMode()) return "关卡模式";
  return SegmentManager::_this && SegmentManager::_this->_isSpecialEvent ? "寻宝周赛" : "无尽模式";
}

// Endless runs give -1, to keep them apart from a level left at 0. The cast drops the fraction, so
// 99.9 goes out as 99.
int LevelPercent() {
  if (InEndlessMode()) return -1;
  const DataCenter& run = DataCenter::Instance();
  // A boss level has no length.
  return run.LevelMaxDistance() > 0 ? int(run.LevelDistance() / run.LevelMaxDistance() * 100.f) : 0;
}

// Shared by gains and spending. The count goes out as the caller gives it, and only the event's
// name tells the direction.
void SendCoins(std::string_view event, std::string_view type, std::string_view method, int count,
               int left) {
  Send(event, {{"coin_type", type}, {"method", method}, {"coin_num", count}, {"coin_left", left}});
}

void SendItem(std::string_view event, std::string_view type, std::string_view method, int count) {
  Send(event, {{"item_type", type}, {"method", method}, {"item_num", count}});
}

// The slot is a parameter because its source differs: the showing of a button takes it from the
// configuration, the click from the ads controller.
void SendAdButton(std::string_view event, std::string_view positionType, std::string_view position,
                  int slot) {
  Send(event, {{"ad_type", kAdType},
               {"ad_position_type", positionType},
               {"ad_position", position},
               {"rit_id", slot}});
}

}  // namespace

// Gives beginTime a value from the start, so that an EndPlay with no StartGame before it measures
// from the creation of this object.
ReportManager::ReportManager() : beginTime(NetTime::NowCurrentTimeZone()) {}

// Levels are saved counting from 0 and reported counting from 1, so a saved 4 goes out as 5.
// InitInfo does the same.
void ReportManager::LogIn() {
  Send("gt_log_in", {{"play_lev", Player()._current_level_mode_lvl + 1},
                     {"scene_id", int(Player().CurrentCultivateTheme())},
                     {"max_play_lev", Player()._current_max_level_mode_lvl + 1}});
  log::Info("{}", platform().sdk->deviceId());
}

void ReportManager::InitInfo() {
  Send("gt_init_info", {{"role_id", SaveGame::_this->GetCharacterPlaying()},
                        {"role_name", RoleName()},
                        {"role_skin", RoleSkin()},
                        {"role_pet", RolePet("be_null")},
                        {"level_id", Player()._current_level_mode_lvl + 1}});
}

void ReportManager::Guide(int guideId, Text guideName) {
  Send("gt_guide", {{"guide_id", guideId}, {"guide_name", guideName}});
}

void ReportManager::Window(Text windowId, Text windowLocal, Text windowGrey) {
  Send("gt_window",
       {{"window_id", windowId}, {"window_local", windowLocal}, {"window_grey", windowGrey}});
}

void ReportManager::AdRequest() {
  Send("gt_ad_request", {{"ad_type", kAdType}, {"rit_id", ConfigConst::Ad_id()}});
}

// The code is copied into a string of our own, because the argument is only a view and AdShow
// needs the text later.
void ReportManager::AdSend(Text adCode) {
  ad_code_report = adCode;
  Send("gt_ad_send", {{"ad_type", kAdType}, {"rit_id", ConfigConst::Ad_id()}, {"ad_code", adCode}});
}

void ReportManager::AdButtonShow(Text adPositionType, Text adPosition) {
  SendAdButton("gt_ad_button_show", adPositionType, adPosition, ConfigConst::Ad_id());
}

void ReportManager::AdButtonClick(Text adPositionType, Text adPosition) {
  SendAdButton("gt_ad_button_click", adPositionType, adPosition, PlatformAdsController::id);
}

// The code is that of the latest AdSend, so the load must be reported before the show. Until the
// first AdSend it is empty. Unlike the other ad events, this one has no "ad_type".
void ReportManager::AdShow(Text adPositionType, Text adPosition, int ritScene) {
  Send("gt_ad_show", {{"ad_position_type", adPositionType},
                      {"ad_position", adPosition},
                      {"rit_id", PlatformAdsController::id},
                      {"ad_code", ad_code_report},
                      {"rit_scene", ritScene}});
}

// The chest's placement is cleared after sending, so a caller may pass boxType itself as an
// argument. It is cleared whatever the result and whichever offer was played, so a chest must set
// it again for its next video.
void ReportManager::AdShowEnd(Text adPositionType, Text adPosition, Text result_) {
  Send("gt_ad_show_end", {{"ad_type", kAdType},
                          {"ad_position_type", adPositionType},
                          {"ad_position", adPosition},
                          {"result", result_},
                          {"rit_id", PlatformAdsController::id}});
  boxType.clear();
  boxRitScene = kNoBoxScene;
}

// Restarts the clock for EndPlay's "duration". A second call before the run ends makes the
// duration count from that call.
void ReportManager::StartGame(Text ectypeType, int ectype_Id, Text ectype_Name) {
  beginTime = NetTime::NowCurrentTimeZone();
  Send("gt_start_play", {{"ectype_type", ectypeType},
                         {"ectype_id", ectype_Id},
                         {"ectype_name", ectype_Name},
                         {"role_name", RoleName()},
                         {"role_skin", RoleSkin()},
                         {"role_pet", RolePet("null")}});
}

// The duration is in seconds since the last StartGame, read from the same clock. "percentage"
// carries the runner's current distance cut to a whole number, so call this while the runner still
// exists: without one it is 0.
void ReportManager::EndPlay(Text ectypeType, int ectypeId, Text ectypeName, Text result_,
                            int coinNum, int point_, int LuckyCoinNum,
                            std::optional<std::string> resource_) {
  const MainCharacter* runner = MainCharacter::_this;
  Send("gt_end_play", {{"ectype_type", ectypeType},
                       {"ectype_id", ectypeId},
                       {"ectype_name", ectypeName},
                       {"result", result_},
                       {"coin_num", coinNum},
                       {"point", point_},
                       {"duration", (NetTime::NowCurrentTimeZone() - beginTime).TotalSeconds()},
                       {"percentage", runner ? int(runner->GetCurrentDistance()) : 0},
                       {"luckycoin", LuckyCoinNum},
                       {"role_name", RoleName()},
                       {"role_skin", RoleSkin()},
                       {"role_pet", RolePet("null")},
                       {"resource", resource_}});
}

// What is left is worked out here, from the saved stars less starNum: with 10 saved and 3 to pay
// it sends 7. Call it before the stars are taken, or they are subtracted twice.
void ReportManager::Revive(Text ectypeType, int ectypeId, Text ectypeName, Text method_,
                           int starNum) {
  Send("gt_revive", {{"ectype_type", ectypeType},
                     {"ectype_id", ectypeId},
                     {"ectype_name", ectypeName},
                     {"method", method_},
                     {"star_num", starNum},
                     {"star_left", Player()._star() - starNum}});
}

// The longest chain is sent first and then set to 0, so the next run starts afresh. A second call
// without new landings reports a "combo_sum" of 0.
void ReportManager::Combo(Text comboType, int comboPoint) {
  Send("gt_combo",
       {{"combo_type", comboType}, {"combo_sum", maxComboInOneRow}, {"combo_point", comboPoint}});
  maxComboInOneRow = 0;
}

// The type and the progress are read from the current mode and run data, not passed in. Call this
// before either is changed for the next run.
void ReportManager::Progress(int level_, int revive_, int skip_, int isPass_) {
  Send("gt_progress", {{"type", RunType()},
                       {"level", level_},
                       {"progress", LevelPercent()},
                       {"revive", revive_},
                       {"skip", skip_},
                       {"is_pass", isPass_}});
}

// The id moves on for empty counts too, since it must stay level with the array: counts of 2, 0
// and 1 give "砂砾+羽毛". How many there are of each is not told.
std::string ReportManager::GetCurrentItems() const {
  std::string names;
  int id = 0;
  for (const int count : DataCenter::Instance().ArrayCurrentEndlessItem) {
    if (count > 0) names += (names.empty() ? "" : "+") + GetItemName(id);
    ++id;
  }
  return names;
}

// An id outside the table gives an empty name. The size is taken as a signed number, so that it
// compares properly with the int.
std::string ReportManager::GetItemName(int id) const {
  return id >= 0 && id < std::ssize(kMaterialNames) ? kMaterialNames[id] : "";
}

void ReportManager::GetCoins(Text coinType, Text method_, int coinNum, int coinLeft) {
  SendCoins("gt_get_coins", coinType, method_, coinNum, coinLeft);
}

void ReportManager::CostCoins(Text coinType, Text method_, int coinNum, int coinLeft) {
  SendCoins("gt_cost_coins", coinType, method_, coinNum, coinLeft);
}

void ReportManager::GetItem(Text itemType, Text method_, int itemNum) {
  SendItem("gt_get_item", itemType, method_, itemNum);
}

void ReportManager::CostItem(Text itemType, Text method_, int itemNum) {
  SendItem("gt_cost_item", itemType, method_, itemNum);
}

// Carries both sides of a purchase, the goods and their price, in one event. It sends no CostCoins
// or GetItem of its own.
void ReportManager::ShopTrade(Text itemType, Text itemName, int itemNum, Text coinType,
                              int coinNum) {
  Send("gt_shoptrade", {{"item_type", itemType},
                        {"item_name", itemName},
                        {"item_num", itemNum},
                        {"coin_type", coinType},
                        {"coin_num", coinNum}});
}

void ReportManager::GetBox(Text boxQua, int boxNum, Text method_) {
  Send("gt_get_box", {{"box_qua", boxQua}, {"box_num", boxNum}, {"method", method_}});
}

void ReportManager::GetRole(Text roleName, Text roleMethod) {
  Send("gt_get_role", {{"role_name", roleName}, {"role_method", roleMethod}});
}

void ReportManager::GetPet(Text rolePet, Text petMethod) {
  Send("gt_get_pet", {{"role_pet", rolePet}, {"pet_method", petMethod}});
}

void ReportManager::GetSpeical(Text _specialType, Text _specialName, Text _specialGain) {
  Send("gt_special", {{"special_type", _specialType},
                      {"special_name", _specialName},
                      {"special_gain", _specialGain}});
}

// "skill_name" is both the event's name and one of its members. The ids before and after the
// upgrade go out together, so one event shows the whole step.
void ReportManager::SkillUpgrade(Text _skillType, Text _skillName, int _skillId, int _skillNewId) {
  Send("skill_name", {{"skill_type", _skillType},
                      {"skill_name", _skillName},
                      {"skill_id", _skillId},
                      {"skill_newid", _skillNewId}});
}

void ReportManager::Activity(Text activityType, Text activityName, Text rewardType, Text rewardName,
                             int rewardNum, Text method_) {
  Send("gt_activity", {{"acticity_type", activityType},
                       {"activity_name", activityName},
                       {"reward_type", rewardType},
                       {"reward_name", rewardName},
                       {"reward_num", rewardNum},
                       {"method", method_}});
}

void ReportManager::Mission(Text missionName, Text missionReward, int missionNum) {
  Send("gt_mission", {{"mission_name", missionName},
                      {"mission_reward", missionReward},
                      {"misson_num", missionNum}});
}

// Sends the id before the step and the one after it. _isDone is passed on as the number it is, not
// turned into a JSON boolean.
void ReportManager::BuildTemple(Text _buildType, Text _buildName, int _buildId, int _buildNewId,
                                int _isDone) {
  Send("gt_build", {{"build_type", _buildType},
                    {"build_name", _buildName},
                    {"build_id", _buildId},
                    {"build_newid", _buildNewId},
                    {"is_done", _isDone}});
}

// The house number is a text here, while the two ids are numbers, so the JSON types differ as
// well.
void ReportManager::GrowHouse(Text _houseType, Text houseName, Text _house_num, int _houseId,
                              int _houseNewId) {
  Send("gt_grow_house", {{"house_type", _houseType},
                         {"house_name", houseName},
                         {"house_num", _house_num},
                         {"house_id", _houseId},
                         {"house_newid", _houseNewId}});
}

void ReportManager::GrowStart(Text workName, int workId, Text workHouse) {
  Send("gt_grow_start", {{"work_name", workName}, {"work_id", workId}, {"work_house", workHouse}});
}

// Repeats the name, id and house of GrowStart, so an end can be matched with its start if the
// caller gives both the same values. Nothing is remembered here between the two.
void ReportManager::GrowEnd(Text workName, Text workReward, int workNum, int workId,
                            Text workHouse) {
  Send("gt_grow_end", {{"work_name", workName},
                       {"work_reward", workReward},
                       {"work_num", workNum},
                       {"work_id", workId},
                       {"work_house", workHouse}});
}

}  // namespace lumora
