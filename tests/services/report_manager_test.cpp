/*
 * Compares the analytics events of the report manager with their exact wire format, including
 * names, order of members and number formatting. A test first sets the player, the data center and
 * the report's own fields, from which many members are filled, and then makes the calls in the
 * order of the expected lines. A virtual clock makes the play duration exact. Other tests cover
 * progress without a level length and the list of collected materials.
 */
#include "services/analytics/report_manager.h"

#include "core/data_center.h"
#include "data/config/config_const.h"
#include "engine/base/clock.h"
#include "services/ads/platform_ads_controller.h"
#include "services/localization/localized_resources_manager.h"
#include "support/recording_services.h"
#include "support/save_test.h"

namespace lumora {
namespace {

class ReportManagerTest : public SaveTest {
 protected:
  void TearDown() override {
    // Removes the virtual clock before the base class tears down, so that no later test runs on
    // stopped time.
    Clock::Install(nullptr);
    SaveTest::TearDown();
  }

  ReportManager& report = ReportManager::Instance();
  RecordedEvents events;
};

// One line for each call below. SLOT is the configured slot, and ROLE the runner's name and skin.
constexpr char kWireFormat[] =
    R"(gt_log_in {"play_lev":5,"scene_id":2,"max_play_lev":8}
gt_init_info {"role_id":34,ROLE,"role_pet":"be_null","level_id":5}
gt_ad_request {"ad_type":"reward_video","rit_id":SLOT}
gt_ad_send {"ad_type":"reward_video","rit_id":SLOT,"ad_code":"200"}
gt_ad_button_show {"ad_type":"reward_video","ad_position_type":"a","ad_position":"b","rit_id":SLOT}
gt_ad_button_click {"ad_type":"reward_video","ad_position_type":"a","ad_position":"b","rit_id":7}
gt_ad_show {"ad_position_type":"a","ad_position":"b","rit_id":7,"ad_code":"200","rit_scene":1}
gt_ad_show_end {"ad_type":"reward_video","ad_position_type":"a","ad_position":"b","result":"c","rit_id":7}
gt_activity {"acticity_type":"a","activity_name":"b","reward_type":"c","reward_name":"d","reward_num":1,"method":"e"}
gt_start_play {"ectype_type":"a","ectype_id":1,"ectype_name":"b",ROLE,"role_pet":"null"}
gt_end_play {"ectype_type":"a","ectype_id":1,"ectype_name":"b","result":"c","coin_num":2,"point":-1,"duration":12.5,"percentage":0,"luckycoin":3,ROLE,"role_pet":"null","resource":null}
gt_revive {"ectype_type":"a","ectype_id":1,"ectype_name":"b","method":"星星","star_num":3,"star_left":25.0}
gt_get_coins {"coin_type":"a","method":"b","coin_num":1,"coin_left":2}
gt_cost_coins {"coin_type":"a","method":"b","coin_num":1,"coin_left":2}
gt_get_item {"item_type":"a","method":"b","item_num":1}
gt_cost_item {"item_type":"a","method":"b","item_num":1}
gt_shoptrade {"item_type":"a","item_name":"b","item_num":1,"coin_type":"c","coin_num":2}
gt_get_box {"box_qua":"a","box_num":1,"method":"b"}
gt_get_role {"role_name":"a","role_method":"b"}
gt_get_pet {"role_pet":"a","pet_method":"b"}
gt_guide {"guide_id":1,"guide_name":"a"}
gt_window {"window_id":"a","window_local":"b","window_grey":"c"}
gt_grow_house {"house_type":"a","house_name":"b","house_num":"3","house_id":1,"house_newid":2}
gt_grow_end {"work_name":"a","work_reward":"b","work_num":1,"work_id":2,"work_house":"c"}
gt_grow_start {"work_name":"a","work_id":1,"work_house":"b"}
gt_combo {"combo_type":"a","combo_sum":9,"combo_point":1}
gt_mission {"mission_name":"a","mission_reward":"b","misson_num":1}
gt_progress {"type":"关卡模式","level":1,"progress":99,"revive":2,"skip":3,"is_pass":4}
gt_build {"build_type":"a","build_name":"b","build_id":1,"build_newid":2,"is_done":3}
gt_special {"special_type":"a","special_name":"b","special_gain":"c"}
skill_name {"skill_type":"a","skill_name":"b","skill_id":1,"skill_newid":2}
)";

// The recorded lines are joined and compared as one text, so a missing, extra or reordered event
// fails, as does any change to a key, even to one spelled like acticity_type or misson_num. A new
// event needs its line in kWireFormat at the position of its call.
TEST_F(ReportManagerTest, EveryEventHasItsMembersInOrder) {
  const auto clock = std::make_shared<VirtualClock>();
  Clock::Install(clock);
  // Appears as rit_id from the button click onwards, while the events before it carry the
  // configured slot.
  PlatformAdsController::id = 7;
  // Stored levels count from zero: 4 is sent as play_lev 5, and 7 as max_play_lev 8.
  Player()._current_level_mode_lvl = 4;
  Player()._current_max_level_mode_lvl = 7;
  Player().SetCurrentCultivateTheme(WorldMap::Ice);
  // The revive below costs 3 stars, and its event reports what is left: 28 - 3 = 25.0.
  Player().SetStar(28);
  // No pet is chosen, which the init event writes as "be_null" and the play events as "null".
  Player().indexPetChossing = -1;
  DataCenter::Instance().SetCurrentGameMode(GAME_MODE::LEVEL_BASE);
  DataCenter::Instance().SetLevelMaxDistance(1000);
  // 999 of 1000 is 99.9 percent, but 99 is sent: progress is cut off, not rounded, so a level that
  // is nearly done does not read as complete.
  DataCenter::Instance().SetLevelDistance(999);
  report.maxComboInOneRow = 9;
  report.boxType = "首页宝箱翻倍";
  report.boxRitScene = 21;

  report.LogIn();
  report.InitInfo();
  report.AdRequest();
  report.AdSend("200");
  report.AdButtonShow("a", "b");
  report.AdButtonClick("a", "b");
  report.AdShow("a", "b", 1);
  report.AdShowEnd("a", "b", "c");
  report.Activity("a", "b", "c", "d", 1, "e");
  report.StartGame("a", 1, "b");
  // Has to stand between StartGame and EndPlay, as the time between them becomes the duration of
  // 12.5.
  clock->Advance(12.5);
  report.EndPlay("a", 1, "b", "c", 2, -1, 3);
  report.Revive("a", 1, "b", "星星", 3);
  report.GetCoins("a", "b", 1, 2);
  report.CostCoins("a", "b", 1, 2);
  report.GetItem("a", "b", 1);
  report.CostItem("a", "b", 1);
  report.ShopTrade("a", "b", 1, "c", 2);
  report.GetBox("a", 1, "b");
  report.GetRole("a", "b");
  report.GetPet("a", "b");
  report.Guide(1, "a");
  report.Window("a", "b", "c");
  report.GrowHouse("a", "b", "3", 1, 2);
  report.GrowEnd("a", "b", 1, 2, "c");
  report.GrowStart("a", 1, "b");
  report.Combo("a", 1);
  report.Mission("a", "b", 1);
  report.Progress(1, 2, 3, 4);
  report.BuildTemple("a", "b", 1, 2, 3);
  report.GetSpeical("a", "b", "c");
  report.SkillUpgrade("a", "b", 1, 2);

  const std::pair<std::string, std::string> variables[] = {
      {"SLOT", std::to_string(ConfigConst::Ad_id())},
      {"ROLE", fmt::format(R"("role_name":"{}","role_skin":"34-0")",
                           LocalizedResourcesManager::Instance().GetCharacterName(34))}};
  std::string expected = kWireFormat;
  for (const auto& [name, value] : variables) {
    // Replaces until the name is no longer found, so a value must not contain its own placeholder
    // or the loop would never end. The lower-case role_name does not match ROLE.
    for (size_t at; (at = expected.find(name)) != expected.npos;) {
      expected.replace(at, name.size(), value);
    }
  }
  // The expected text ends with a line break, and join puts none after the last line, so one is
  // added.
  EXPECT_EQ(fmt::format("{}\n", fmt::join(events.Take(), "\n")), expected);
  // Values kept for a single report are back at their defaults once the events are sent, so they
  // cannot leak into the next run.
  EXPECT_EQ(report.boxType, "");
  EXPECT_EQ(report.boxRitScene, 4);
  EXPECT_EQ(report.maxComboInOneRow, 0);
}

TEST_F(ReportManagerTest, ProgressWithoutALengthToDivideBy) {
  // A length of zero must not be divided by, even with a distance of 50: level mode then sends 0,
  // and endless mode sends -1.
  DataCenter::Instance().SetLevelMaxDistance(0);
  DataCenter::Instance().SetLevelDistance(50);
  for (const auto& [mode, start] :
       {std::pair{GAME_MODE::LEVEL_BASE,
                  R"(gt_progress {"type":"关卡模式","level":1,"progress":0,)"},
        {GAME_MODE::ENDLESS, R"(gt_progress {"type":"无尽模式","level":1,"progress":-1,)"}}) {
    DataCenter::Instance().SetCurrentGameMode(mode);
    report.Progress(1, 0, 0, 0);
    EXPECT_TRUE(events.Take().at(0).starts_with(start)) << start;
  }
}

TEST_F(ReportManagerTest, NamesTheMaterialsCollected) {
  // The position in the array selects the name and the number is just tested for being above zero:
  // entries 0, 2 and 5 give three names, and the amounts 2, 1 and 3 do not appear.
  DataCenter::Instance().ArrayCurrentEndlessItem = {2, 0, 1, 0, 0, 3};
  EXPECT_EQ(report.GetCurrentItems(), "砂砾+羽毛+精矿");
  DataCenter::Instance().ArrayCurrentEndlessItem = {};
  EXPECT_EQ(report.GetCurrentItems(), "");
}

}  // namespace
}  // namespace lumora
