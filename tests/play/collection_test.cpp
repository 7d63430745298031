// The character window, the shard panel, relics and the booster shop, played by taps.
#include "collection/boosters/temp_prop_info.h"
#include "collection/characters/item_upgrade.h"
#include "collection/pets/pet_model.h"
#include "collection/relics/hud_reli_camera.h"
#include "collection/relics/relic_hud_object.h"
#include "collection/relics/relic_page.h"
#include "core/ui/cool_down_button.h"
#include "core/ui/ui_manager.h"
#include "data/design/game_design.h"
#include "engine/render/camera.h"
#include "engine/render/image_effect.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "runner/bird_follow.h"
#include "runner/character_model.h"
#include "support/recording_services.h"
#include "support/screens_test.h"

namespace lumora {
namespace {

using CharacterState = SaveGame::CharacterShop::enumCharacterShopState;
using RelicState = SaveGame::Relic::StateRelic;

// Indexes into the shop list, or the pet list for the last one, shared by the cells named
// Content/Item_N. Models count from one, so the courier is Man_2.
constexpr int kFairy = 0;       // 20 shards at 250.
constexpr int kCourier = 1;     // 10 shards at 100; his second skin costs 20 stars.
constexpr int kSwordGirl = 23;  // Owned from the start.
constexpr int kTraveller = 34;  // Plays from the start.
constexpr int kFox = 1;         // A pet with three skills, of which one is +2 slow motion.

// The events of trade and of video offers, each as its name and its values.
std::vector<std::string> Dealings(const std::vector<std::string>& lines) {
  // Events with these names are left out whole. The keys below lose only their values, so that the
  // expected texts hold just what tells one deal from another.
  constexpr std::string_view kOthers[] = {"screen_click", "gt_window", "gt_ad_request",
                                          "gt_ad_send"};
  constexpr std::string_view kConstants[] = {"ad_type", "ad_code", "rit_id"};
  std::vector<std::string> dealings;
  for (const std::string& line : lines) {
    // A line is a name, a space and a JSON object. The keys are dropped and the values follow in
    // order, strings without quotes: gt_cost_item {"a":"雪花","b":3} becomes "gt_cost_item 雪花 3".
    std::string text = line.substr(0, line.find(' '));
    if (std::ranges::count(kOthers, text)) continue;
    const Json data = Json::Parse(line.substr(text.size()));
    for (const auto& [key, value] : data.members()) {
      if (std::ranges::count(kConstants, key)) continue;
      text += ' ' + (value.IsString() ? value.AsString() : value.Dump());
    }
    dealings.push_back(text);
  }
  return dealings;
}

// Works the collection windows as a player would, by tapping objects named by path, and then
// compares the texts on show with the player's record. Tests that need a restart run each launch
// in a process of its own.
class CollectionTest : public ScreensTest {
 protected:
  static SaveGame::CharacterShop& Character(int index) { return Player().listCharacterShop[index]; }
  static Ref<Object> Named(std::string_view name) { return SceneRoot().FindDeep(name); }
  static std::string Model() { return runner()._currentCharacterModel->object()->name; }
  // Worn effects are instances under the model, so they are found by the template's name with
  // "(Clone)" added.
  static bool Wears(std::string_view effect) {
    return bool(
        runner()._currentCharacterModel->object()->FindDeep(fmt::format("{}(Clone)", effect)));
  }

  void LaunchInWindow(const std::function<void()>& edit = {}) {
    // The edit goes in with the launch, ahead of the tap, so the window opens on the changed
    // record.
    LaunchPastTutorial(edit);
    Tap("Dancer");
  }
  void Choose(int index) { Tap(fmt::format("Content/Item_{}", index)); }
  void ChooseEffect(int row) {
    Tap(fmt::format("EffectScrollView/Scroll_View/Viewport/Content/Item_{}", row));
  }
  void WatchVideo(const std::string& button) {
    Tap(button);
    // Leaves time for the video to end and its reward to arrive.
    Wait(0.5);
  }
  void CloseDialog() {
    UIManager::Instance().CloseUIPanel(UIPanelType::Dialog);
    Wait(0.6);
  }
};

TEST_F(CollectionTest, AllThatIsBoughtAndChosenRunsNextAndOutlastsARestart) {
  // Called once after the purchases and once after a restart, so the same checks cover both what
  // is in memory and what was saved.
  const auto expectInRun = [this] {
    Start("level 12");
    EXPECT_EQ(Model(), "Man_2_Skin_2(Clone)");
    EXPECT_TRUE(Wears("effect_petal") && Wears("track_ink"));
    EXPECT_EQ(runner()._birdModel->_bird->object()->name, "Pet_2(Clone)");
    EXPECT_EQ(Character(kCourier).state, CharacterState::chossing);
    EXPECT_EQ(Character(kTraveller).state, CharacterState::bough);
    EXPECT_EQ(Player().NumTimeShift(), 1);

    // Level 2 and the fox's two more: row 4 of the sheet.
    Do("tap btTimeShift");
    // The two stretches bracket the end of the effect. A lost upgrade or pet bonus would end it
    // too early for the first check.
    Do("autoplay 6.8");
    EXPECT_TRUE(run().IsTimeShiftOn());
    Do("autoplay 0.6");
    EXPECT_FALSE(run().IsTimeShiftOn());
    // The check has used up the only booster, so it is put back for the next process to find.
    Player().SetNumTimeShift(1);
  };

  InOwnProcess([&] {
    LaunchInWindow([] {
      // Just enough for the whole trip: four shards at 100 leave 1061 coins, and the booster takes
      // 1000 of them, which gives the 61 expected below. The 20 stars pay for the skin and the 3
      // snow for the upgrade.
      Player().SetCurrentCoin(1461);
      Player().SetStar(20);
      Player().SetNumTimeShift(0);
      Player()._numSnow = 3;
      Player().characterEffectUnlockList[1] = SaveGame::StateCharacterEffectUnlock::Unlock;
      Player().characterTraceUnlockList[2] = SaveGame::StateCharacterEffectUnlock::Unlock;
      Player()._listPet[kFox]._state = SaveGame::Pets::enumPetState::bough;
      Character(kCourier).currentShard = 1;
    });
    Choose(kCourier);
    Tap("BtnLayout/BuyBtn");
    WatchVideo("Way_1/DoBtn");
    // One shard held and five from the video leave four of ten missing. The amount starts at one,
    // so three taps reach four, and the add button goes because more cannot be used.
    for (int i = 0; i < 3; ++i) Tap("Way_2/shardNum/addBtn");
    EXPECT_FALSE(Shows("addBtn"));
    Tap("Way_2/DoBtn");
    EXPECT_EQ(TextOf("CompoundNum"), "10/10");
    Tap("CompoundBtn");
    EXPECT_EQ(TextOf("BuyBtn/Text"), "上阵");

    Tap("left_close");
    Tap("btSkin_2");
    EXPECT_EQ(TextOf("skin_cost/value"), "20");
    Tap("BtnLayout/BuyBtn");
    ChooseEffect(1);
    Tap("Trace_button");
    ChooseEffect(2);
    Tap("jinengButton");
    Tap("Item1/Item_down/GameObject/button");
    Tap("BtnLayout/BuyBtn");
    // Everything in view is now owned and worn, so there is nothing left to buy or try.
    EXPECT_FALSE(Shows("BuyBtn") || Shows("TryBtn"));

    Tap("btFelixs");
    Choose(kFox);
    Tap("btUnlock");
    Do("open Boosters");
    Tap("btBoosts");
    Tap("Timeshifft/Buy");

    EXPECT_EQ(Player().currentCoin(), 61);
    EXPECT_EQ(Player()._star(), 0);
    EXPECT_EQ(Player()._numSnow, 0);
    expectInRun();
  });
  InOwnProcess([&] {
    Launch();
    expectInRun();
  });
}

TEST_F(CollectionTest, EachOfferAndPurchaseIsReportedWithItsNewBalance) {
  LaunchInWindow([] {
    Player().SetCurrentCoin(5000);
    Player().SetStar(25);
    Player()._numSnow = 3;
  });
  const std::string trialShown = "gt_ad_button_show 解锁物品 试用";
  const std::string shardsShown = "gt_ad_button_show 解锁物品 购买碎片";
  // The amounts follow from one another. The video brings 5 of the fairy's 20 shards and 250 coins
  // buy a sixth; the other 14 cost 2800, a fifth less than 14 * 250 = 3500, and leave 1950. The
  // Head_Start upgrade reports nothing but takes 200, so the magnet at 300 leaves 1450.
  const struct {
    std::string command;
    std::vector<std::string> reported;
  } steps[] = {
      {"tap Content/Item_0", {trialShown}},
      {"tap TryBtn",
       {"gt_ad_button_click 解锁物品 试用", trialShown, "gt_ad_show 解锁物品 试用 22",
        "gt_ad_show_end 解锁物品 试用 success", trialShown}},
      {"tap BtnLayout/BuyBtn", {shardsShown, trialShown}},
      {"tap Way_1/DoBtn",
       {"gt_ad_button_click 解锁物品 购买碎片", shardsShown, "gt_ad_show 解锁物品 购买碎片 20",
        "gt_ad_show_end 解锁物品 购买碎片 success", shardsShown}},
      {"tap Way_2/DoBtn",
       {"gt_cost_coins 金币 购买碎片 250 4750", "gt_get_item 人物碎片 人物商店购买 1",
        shardsShown}},
      {"tap Way_3/DoBtn",
       {"gt_cost_coins 金币 购买碎片 2800 1950", "gt_get_item 人物碎片 人物商店购买 14"}},
      {"tap CompoundBtn", {"gt_get_role 羽衣仙子 碎片合成"}},
      {"tap Content/Item_34", {}},
      {"tap left_close", {}},
      {"tap btSkin_2", {trialShown}},
      {"tap BtnLayout/BuyBtn",
       {"gt_cost_coins 星星 购买人物皮肤 15 10", "gt_get_role 云端行客第1个皮肤 人物界面购买"}},
      {"tap jinengButton", {}},
      {"tap Item1/Item_down/GameObject/button",
       {"gt_cost_item 雪花 道具升级 3", "skill_name 云端行客 慢动作 1 2"}},
      {"open Boosters", {}},
      {"tap Head_Start/Buy", {}},
      {"tap btBoosts", {}},
      {"tap CoinMagnet/Buy",
       {"gt_cost_coins 金币 商店购买道具 300 1450", "gt_get_item 磁铁 商店购买 1",
        "gt_shoptrade 磁铁 磁铁购买 1 金币 300"}},
  };
  // Recording starts after the launch, so the first step is not mixed with the events of starting
  // up.
  RecordedEvents events;
  for (const auto& [command, reported] : steps) {
    Do(command);
    Wait(1);
    // Each step is compared with its own events only, so the second of waiting must be enough for
    // a video to run to its end.
    EXPECT_EQ(Dealings(events.Take()), reported) << command;
  }
}

TEST_F(CollectionTest, ATrialIsCountedWhenAskedForAndLastsThreeRuns) {
  const auto finishRun = [this](bool onTrial) {
    // Plays a whole run, since a trial is used up by runs. Off trial the traveller is back,
    // without the effect that was tried.
    Start("level 2");
    EXPECT_EQ(Model(), onTrial ? "Man_1_Skin_1(Clone)" : "Man_35_Skin_1(Clone)");
    EXPECT_EQ(Wears("effect_flame"), onTrial);
    Do("autoplay 90");
    AwaitWindow("LevelComplete");
  };

  InOwnProcess([&] {
    LaunchInWindow();
    Choose(kFairy);
    Do("video fail");
    WatchVideo("TryBtn");
    // A video that fails must not start the trial.
    EXPECT_FALSE(Player().tryData.IsActive());
    CloseDialog();

    Do("video complete");
    WatchVideo("TryBtn");
    Choose(kFairy);  // Any cell ends it.
    EXPECT_EQ(SaveGame::_this->GetCharacterPlaying(), kTraveller);

    Tap("left_close");
    ChooseEffect(3);
    WatchVideo("TryBtn");
    EXPECT_FALSE(Shows("TryBtn"));
    // The tried effect is worn in the run but never written to the character, or it would stay on
    // after the trial.
    EXPECT_EQ(Character(kFairy).effectId, -1);
    finishRun(true);
  });
  InOwnProcess([&] {
    Launch();
    // The run above was the first of three, so two more are on trial here, across the restart, and
    // the fourth is not.
    for (const bool onTrial : {true, true, false}) finishRun(onTrial);
  });
}

TEST_F(CollectionTest, ShardsAreOfferedByHowManyAreMissing) {
  LaunchPastTutorial([] { Player().SetCurrentCoin(2199); });
  // She needs 20 shards. The video shows while at least its five are missing, so at 15 but not at
  // 16. Buying all shows from ten missing, so at 10 but not at 11. Buying some shows while any are
  // missing, and only then is joining them hidden.
  const struct {
    int held;
    bool video, some, all;
  } cases[] = {{0, 1, 1, 1},  {10, 1, 1, 1}, {11, 1, 1, 0}, {15, 1, 1, 0},
               {16, 0, 1, 0}, {20, 0, 0, 0}, {21, 0, 0, 0}};
  for (const auto& [held, video, some, all] : cases) {
    SCOPED_TRACE(held);
    Character(kFairy).currentShard = held;
    Do("open BuyCharacter 0");
    Wait(0.6);
    EXPECT_EQ(Shows("Way_1/DoBtn"), video);
    EXPECT_EQ(Shows("Way_2/DoBtn"), some);
    EXPECT_EQ(Shows("Way_3/DoBtn"), all);
    EXPECT_EQ(Shows("CompoundBtn"), !some);
  }
  // The open panel covers the tab below, so this tap has to be refused.
  EXPECT_FALSE(driver->Execute("tap Dancer")["ok"].AsBool());
  Tap("CompoundBtn");  // With a shard to spare.
  EXPECT_EQ(Character(kFairy).state, CharacterState::bough);

  Character(2).currentShard = 9;
  Do("open BuyCharacter 2");
  Wait(0.6);
  // Eleven shards are missing, and 11 * 250 = 2750 is the price before the reduction. The real one
  // is 2200, so 2199 coins are refused with nothing changed, and exactly 2200 are accepted and
  // spent to the last.
  EXPECT_EQ(TextOf("coinBaseNum"), "2750");
  Tap("Way_3/DoBtn");
  EXPECT_TRUE(HasPanel("Dialog"));
  EXPECT_EQ(Character(2).currentShard, 9);
  CloseDialog();
  Player().SetCurrentCoin(2200);
  Tap("Way_3/DoBtn");
  EXPECT_EQ(Character(2).currentShard, 20);
  EXPECT_EQ(Player().currentCoin(), 0);
}

TEST_F(CollectionTest, AShardVideoPaysWhomItWasAskedForOnceADay) {
  LaunchPastTutorial();
  Do("open BuyCharacter 0");
  Wait(0.6);
  Do("tap Way_1/DoBtn");
  // The panel turns to another character while the video still runs. The five shards must go to
  // the one it was started for.
  Do("open BuyCharacter 1");
  Wait(1);
  EXPECT_EQ(Character(kFairy).currentShard, 5);
  EXPECT_EQ(TextOf("CompoundNum"), "0/10");

  Do("open BuyCharacter 0");
  Wait(0.6);
  EXPECT_FALSE(Shows("Way_1/DoBtn"));
  // Clicks the hidden button from code, to show that the daily limit lies in the action and not
  // just in hiding the button.
  Named("Way_1")->At<CoolDownButton>("DoBtn")->FakeClick();
  Wait(1);
  EXPECT_EQ(Character(kFairy).currentShard, 5);
}

TEST_F(CollectionTest, AnUpgradeIsPaidInFullOrNotAtAll) {
  LaunchInWindow([] { Character(kTraveller).itemLevel = {9, 1, 1, 1}; });
  const auto cost = ItemUpgrade::NextCost(kTraveller, 0);
  // Stops the test here if the cost is not in two materials, as both entries are read below.
  ASSERT_EQ(cost.size(), 2u);
  Player()._numMineral = cost[0].num;
  // One feather short: the other material is there in full and must not be taken on its own.
  Player()._numFeather = cost[1].num - 1;
  Player()._numSnow = 99;
  Tap("right");
  EXPECT_TRUE(Shows("Item1/Item_down/GameObject/notEnough/Text"));
  EXPECT_FALSE(ItemUpgrade::TryUpgrade(kTraveller, 0));
  EXPECT_FALSE(ItemUpgrade::TryUpgrade(kCourier, 0));  // Affordable, but not owned.
  EXPECT_EQ(Player()._numMineral, cost[0].num);

  ++Player()._numFeather;
  // Choosing the cell again makes the pane read the changed materials.
  Choose(kTraveller);
  EXPECT_EQ(TextOf("Item1/Item_up/Nowlevel/value/value1"), "9s");
  Tap("Item1/Item_down/GameObject/button");
  EXPECT_EQ(TextOf("right/icon1/value"), "10");
  EXPECT_TRUE(Shows("Item1/Item_down/fulllevel/Text"));
  // Both are spent exactly, to zero. After the refill below it is the full level, not the price,
  // that stops another upgrade.
  EXPECT_EQ(Player()._numMineral + Player()._numFeather, 0);
  Player()._numMineral = Player()._numFeather = 99;
  EXPECT_FALSE(ItemUpgrade::TryUpgrade(kTraveller, 0));

  // Item 3 of the traveller, still at level 1, upgraded through its own window.
  Do("open UpgradeCharacterItem 3 34");
  Wait(0.6);
  Tap("Levelup");
  EXPECT_EQ(TextOf("Level/Text"), "2/10");
}

TEST_F(CollectionTest, ThePaneCountsOnlyWholeBonusLevels) {
  LaunchInWindow([] {
    auto& skills = Player().PetSkillValue;
    std::ranges::fill(skills, 0.f);
    // The fraction is cut off and not rounded, so 1.9 counts as one level, worth the half second
    // expected below.
    skills[2] = 1.9f;  // Slow motion, a level and most of another.
    Player()._equipmentLevelEndTime = NetTime::Now().AddHours(-1);
    Player()._equipmentLevelValue = 3;  // Over, so it counts for nothing.
    Character(kTraveller).itemLevel = {1, 1, 1, 1};
  });
  Tap("right");
  EXPECT_EQ(TextOf("Item1/Item_up/Nowlevel/value/value1"), "5s");
  EXPECT_EQ(TextOf("Item1/Item_up/Nowlevel/value/value2"), "0.5s");
  EXPECT_EQ(TextOf("Item1/Item_up/Nextlevel/value/value2"), "0.5s");
  // A skill without bonus levels shows no bonus at all, not a zero.
  EXPECT_FALSE(Shows("Item2/Item_up/Nowlevel/value/value2"));
}

TEST_F(CollectionTest, EveryWayBackToTheTabFindsItsPanesClosed) {
  LaunchInWindow();
  EXPECT_TRUE(Shows("notify/Text"));
  // Each row starts with the upgrade pane open and leaves by a different route: the same button
  // again, the close button, the tab itself, another tab, or another screen.
  const std::vector<std::string> waysBack[] = {{"right"},
                                               {"close_Button"},
                                               {"btDancer"},
                                               {"btFelixs", "btDancer"},
                                               {"btFelixs", "Run", "Dancer"}};
  for (const auto& taps : waysBack) {
    SCOPED_TRACE(taps.back());
    Tap("right");
    EXPECT_TRUE(Shows("Item4/Item_up/level") && !Shows("btSkin_1") && !Shows("left_close"));
    for (const std::string& tap : taps) Tap(tap);
    // The close button belongs to an open pane, so its absence shows that none was left behind.
    EXPECT_FALSE(Shows("close_Button"));
    // Opening the other pane proves more than the missing button: it must show the skins with no
    // trace of the upgrades.
    Tap("left_close");
    EXPECT_TRUE(Shows("btSkin_1") && !Shows("Item4/Item_up/level"));
    Tap("close_Button");
  }
  EXPECT_FALSE(Shows("notify/Text"));
}

TEST_F(CollectionTest, LockedLooksAreOnlyPreviewed) {
  LaunchInWindow([] {
    // One star less than the traveller's second skin costs.
    Player().SetStar(14);
    Player().characterEffectUnlockList[0] = SaveGame::StateCharacterEffectUnlock::Unlock;
  });
  // A reference into the record, so each check below reads what is saved at that moment and not
  // what the figure on show wears.
  const int& worn = Character(kTraveller).effectId;
  Tap("left_close");
  ChooseEffect(0);
  ChooseEffect(1);
  // Row 1 is locked: it appears on the figure, while the record keeps row 0.
  EXPECT_EQ(worn, 0);
  ChooseEffect(1);  // Taking off always counts.
  EXPECT_EQ(worn, -1);

  Tap("btSkin_2");
  // This effect is unlocked, but on a skin that is not owned it is part of the preview and must
  // not be saved. The refused purchase leaves skin, effect and stars as they were.
  ChooseEffect(0);
  Tap("BtnLayout/BuyBtn");
  EXPECT_TRUE(HasPanel("Dialog"));
  EXPECT_EQ(worn, -1);
  EXPECT_EQ(Character(kTraveller).indexSkin, 0);
  EXPECT_EQ(Player()._star(), 14);
}

TEST_F(CollectionTest, ADeployedWorkerKeepsHerPost) {
  InOwnProcess([this] {
    LaunchInWindow([] {
      Character(kSwordGirl).state = CharacterState::employed;
      auto& post = Player().cultivate.workingInfoList.at(0);
      post.characterId = kSwordGirl;
      post.status = post.kWorking;
      // The post ends a day from now, so that it cannot finish during the test and change her
      // state.
      post.endTime = NetTime::Now().AddDays(1);
    });
    Choose(kSwordGirl);
    Tap("BtnLayout/BuyBtn");
    // She is chosen to run, yet her state stays that of a worker. The traveller loses his place,
    // so the choice has to be remembered apart from the state, as the restart below confirms.
    EXPECT_EQ(Character(kSwordGirl).state, CharacterState::employed);
    EXPECT_EQ(Character(kTraveller).state, CharacterState::bough);
  });
  InOwnProcess([this] {
    Launch();
    EXPECT_EQ(SaveGame::_this->GetCharacterPlaying(), kSwordGirl);
  });
}

TEST_F(CollectionTest, APetShowsOnlyTheSkillsItHasAndCanRest) {
  LaunchInWindow();
  Tap("btFelixs");
  EXPECT_EQ(TextOf("Block_1/_value"), "1.25");
  EXPECT_FALSE(Shows("Block_2/Title"));
  // The first pet is already out, so the button sends it to rest: no pet is chosen, and the text
  // offers to send it out again.
  Tap("btUnlock");
  EXPECT_EQ(SaveGame::_this->GetIndexPetChoosing(), -1);
  EXPECT_EQ(TextOf("btText"), "上场");
  Choose(kFox);
  // The fox has all its skills on show, but it is not owned here, so it cannot be sent out.
  EXPECT_TRUE(Shows("Block_3/Title") && !Shows("btUnlock"));
}

TEST_F(CollectionTest, ARelicEarnedInEndlessRunsIsActiveFromTheNextLaunch) {
  InOwnProcess([this] {
    LaunchPastTutorial();
    const auto& relic = Player()._listRelic[kTraveller];
    Start("endless");
    // Up to 300 s of play in stretches of five, ended as soon as the relic is complete. The
    // reference follows the record, so no new lookup is needed.
    for (int i = 0; i < 60 && relic._state == RelicState::Relic_Lock; ++i) Do("autoplay 5");
    EXPECT_EQ(relic._state, RelicState::Relic_Complete) << relic.CurrentValue();
  });
  InOwnProcess([this] {
    Launch();
    // Finishing the relic only completed it; the launch is what makes it active.
    EXPECT_TRUE(SaveGame::_this->RelicIsActive(kTraveller));
    EXPECT_EQ(SaveGame::_this->CountActiveRelics(), 1);
  });
}

TEST_F(CollectionTest, OnlyAnEarnedRelicIsPreviewed) {
  LaunchPastTutorial();
  RelicHudObject& relics = *RelicHudObject::_this;
  HudReliCamera& rig = *relics.listHudRelic[0];
  const auto& sheet = GameDesign::Instance()._FileLumora_Relic._SheetRelics;
  ASSERT_EQ(std::ssize(relics._listRelic()), sheet.totalData);

  // A little over a third of the goal. The percentage is cut and not rounded, so 37.9 shows as 37,
  // and an unearned relic leaves the preview rig off.
  Player()._listRelic[2].SetCurrentValue(sheet[2].value * 0.379);
  relics.InitRelicHudCharacterShop(2);
  EXPECT_FALSE(rig.object()->activeSelf());
  const auto page = Instantiate(RequireTemplate("Prefabs/Relics/RelicPage"))->Get<RelicPage>();
  EXPECT_EQ(page->InitRelicItem(page->object(), 2)->_strPercent->text, "37%");

  Player()._listRelic[2].SetCurrentValue(sheet[2].value);
  relics.InitRelicHudCharacterShop(2);
  Wait(0.45);
  EXPECT_TRUE(SaveGame::_this->RelicIsActive(2) && rig.object()->activeSelf());
  // Relic 2 is on show, but the single rig draws into the texture of the first entry.
  EXPECT_EQ(rig._camera->target, relics._listRelic()[0]._texture);
  EXPECT_NEAR(rig._bloom->intensity, 1.5, 0.1);
  // An index of -1 stands for no relic and switches the rig off.
  relics.InitRelicHudCharacterShop(-1);
  EXPECT_FALSE(rig.object()->activeSelf());
}

TEST_F(CollectionTest, AnUpgradeMayTakeTheLastCoinButASingleBoosterMayNot) {
  LaunchPastTutorial([] {
    Player().SetCurrentCoin(5000);
    Player()._listPowerUp[int(SaveGame::PowerUp::enumPowerUp::Head_Start)]._level = 8;
  });
  const Quest& quest = GiveQuest(Quest::QuestTypeNew::_Upgarde_Prop, 1);
  Do("open Boosters");
  Wait(0.6);
  Tap("Head_Start/Buy");
  // The upgrade costs exactly the 5000 coins held and is allowed. It also reaches the full level
  // and completes the quest.
  EXPECT_EQ(Player().currentCoin(), 0);
  EXPECT_EQ(TextOf("Head_Start/Buy/Text"), "已满级");
  EXPECT_TRUE(quest.IsFinished());

  const int magnets = Player().NumActiveCoin();
  // Exactly the price of one magnet. Unlike the upgrade, this purchase must leave something over,
  // so it ends in a dialog with no booster added.
  Player().SetCurrentCoin(300);
  Tap("btBoosts");
  Tap("CoinMagnet/Buy");
  EXPECT_TRUE(HasPanel("Dialog"));
  EXPECT_EQ(Player().NumActiveCoin(), magnets);
}

TEST_F(CollectionTest, TheLentBoosterOfKindThreeIsInvincibility) {
  LaunchPastTutorial();
  // Set before Init, which picks the text from it.
  Player().isGetTempProp = 3;
  const Ref<Object> notice = Instantiate(RequireTemplate("Prefabs/UIWindow/PropShop/TempPropInfo"));
  notice->Get<TempPropInfo>()->Init();
  EXPECT_EQ(notice->At<Text>("Text")->text, "无敌道具x1(仅本局有效)");
  // The notice hides itself after about three seconds.
  Wait(3.1);
  EXPECT_FALSE(notice->activeSelf());
}

}  // namespace
}  // namespace lumora
