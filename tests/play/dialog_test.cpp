/*
 * Opens one dialog kind after another in a launched game, taps its buttons and compares the
 * callbacks that ran with the ones expected. Open empties the log in answers and hands the dialog
 * three callbacks that append to it. Watch chooses how the next video ends before it taps the
 * button that plays it. What a dialog gives or costs is read from the player record, which tests
 * prepare before opening the dialog.
 */
#include "core/data_center.h"
#include "core/ui/dialog/ui_panel_dialog.h"
#include "core/ui/ui_manager.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "support/play_test.h"

namespace lumora {
namespace {

using Kind = UIPanelDialog::TypeDialog;
using Promotion = UIPanelDialog::TypePromotion;

class DialogTest : public PlayTest {
 protected:
  void SetUp() override { LaunchPastTutorial(); }

  // Starts a fresh log, so answers covers only what happened since the last Open. Each callback
  // appends its word with a trailing space, which keeps order and repeats visible: "exit cancel "
  // means that both ran, exit first.
  void Open(Kind kind, Promotion promotion = Promotion::Coin) {
    answers.clear();
    UIPanelDialog::Open({.typeDialog = kind,
                         .typePromotion = promotion,
                         .confirm = [this] { answers += "confirm "; },
                         .cancel = [this] { answers += "cancel "; },
                         .exit = [this] { answers += "exit "; }});
    Wait(0.5);
  }
  // The ending has to be set before the tap, because the tap starts the video. The log is not
  // cleared here, so answers from several videos in one dialog add up.
  void Watch(const std::string& button, const std::string& ending) {
    Do("video " + ending);
    Tap(button);
    Wait(0.6);
  }

  std::string answers;
};

// An empty expectation means that the dialog closes without calling back, as for four stars, while
// three stars run exit. Reward is the one kind here without an exit button.
TEST_F(DialogTest, EachWayOutRunsItsOwnCallbacks) {
  const std::tuple<Kind, const char*, const char*> cases[] = {
      {Kind::Normal, "ButtonYes", "confirm "},
      {Kind::Normal, "TopBG/ButtonExit", "exit "},
      {Kind::Ask_Push_Notify, "ButtonYes", ""},
      {Kind::Ratting, "star (3)", "exit "},
      {Kind::Ratting, "star (4)", ""},
      {Kind::Reward, "GreatReward/ButtonYes", "confirm "},
      {Kind::SkipRoad, "ButtonNo", "exit cancel "},
  };
  for (const auto& [kind, button, expected] : cases) {
    Open(kind);
    EXPECT_EQ(Shows("TopBG/ButtonExit"), kind != Kind::Reward);
    Tap(button);
    EXPECT_EQ(answers, expected) << button;
    EXPECT_FALSE(HasPanel("Dialog")) << button;
  }
}

TEST_F(DialogTest, AnItemVideoThatIsCutShortOrFailsGivesNothingAndLeavesAWayOut) {
  Player().SetNumTimeShift(0);
  Open(Kind::AdOrBuy, Promotion::Slow);
  // A video closed early leaves the dialog open with its button usable, so the next Watch needs no
  // new Open. A failed one changes the title, and its ButtonYes then runs exit.
  Watch("Item_1/btBuy", "close");
  EXPECT_EQ(answers, "");
  Watch("Item_1/btBuy", "fail");
  EXPECT_EQ(TextOf("TopBG/Title"), "广告加载失败");
  Tap("ButtonYes");
  EXPECT_EQ(answers, "exit ");
  EXPECT_EQ(Player().NumTimeShift(), 0);

  Open(Kind::AdOrBuy, Promotion::Slow);
  Watch("Item_1/btBuy", "complete");
  EXPECT_EQ(answers, "confirm ");
  EXPECT_EQ(Player().NumTimeShift(), 1);
}

TEST_F(DialogTest, TheSkipRoadOfferAnswersHoweverItsVideoEnds) {
  const std::tuple<std::string, const char*> cases[] = {
      {"close", "confirm "}, {"fail", "exit cancel "}, {"complete", "confirm "}};
  for (const auto& [ending, expected] : cases) {
    Open(Kind::SkipRoad);
    Watch("ButtonYes", ending);
    // Only after a failure is the dialog still open and in need of a tap. A video closed early
    // already answers confirm, but leaves IsEnableSkipRoad false.
    if (ending == "fail") Tap("TopBG/ButtonExit");
    EXPECT_EQ(answers, expected) << ending;
    EXPECT_EQ(DataCenter::Instance().IsEnableSkipRoad, ending == "complete");
    EXPECT_FALSE(HasPanel("Dialog")) << ending;
  }
}

TEST_F(DialogTest, ShortagesLeadFromStaminaToCoinsToStars) {
  // Each balance is one short of a price: stamina costs 500 coins, and the coins cost 12 stars.
  // The first tap therefore leads to the coin offer and the second to the star offer.
  Player().SetCurrentCoin(499);
  Player().SetStar(11);
  Player().SetLabourNum(15);
  Open(Kind::AdOrBuy, Promotion::Labour);
  for (const char* title : {"获取更多金币吧", "获取更多星星吧"}) {
    Tap("Item_2/btBuy");
    EXPECT_EQ(TextOf("TopBG/Title"), title);
  }
  Watch("Item_1/btBuy", "complete");
  for (const Promotion promotion : {Promotion::Coin, Promotion::Labour}) {
    Open(Kind::AdOrBuy, promotion);
    Tap("Item_2/btBuy");
    EXPECT_EQ(answers, "cancel ");
  }
  // The video's 5 stars make 16, of which the coin pack takes 12 and leaves 4. Its 4800 coins then
  // pay the 500 for stamina, which ends at its limit.
  EXPECT_EQ(Player()._star(), 11 + 5 - 12);
  EXPECT_EQ(Player().currentCoin(), 499 + 4800 - 500);
  EXPECT_EQ(Player().LabourNum(), Player().LabourLimitNum);
}

TEST_F(DialogTest, StarVideosRunOutUntilMidnight) {
  // The fifth round finds the button without a video, so the count stays at 4 and the dialog
  // remains open for the text check.
  for (int video = 0; video < 5; ++video) {
    Open(Kind::AdOrBuy, Promotion::Star);
    Watch("Item_1/btBuy", "complete");
  }
  EXPECT_EQ(Player().ADRewardStarNum, 4);
  EXPECT_EQ(TextOf("Item_1/btBuy/Text"), "广告准备中");
  EXPECT_EQ(Events("gt_window").back()["window_grey"].AsString(), "1");
  Do("skip 86400");
  Open(Kind::AdOrBuy, Promotion::Star);
  EXPECT_EQ(TextOf("Item_1/btBuy/Text"), "免费");
}

TEST_F(DialogTest, NoMoreShardsAreSoldThanAreMissing) {
  const auto& row = GameDesign::Instance()._FileLumora_Character._SheetCharacter_shard[0];
  Player().listCharacterShop[0].currentShard = row.shard - 2;
  // The coins would pay for three shards, so it is the two missing ones that limit the purchase,
  // and one shard's price is left over.
  Player().SetCurrentCoin(row.coin_per_shard * 3);
  Open(Kind::ShardCharacter);
  for (const char* button :
       {"btnArrowLeft", "btnArrowRight", "btnArrowRight", "ShardCharacter/btBuy"})
    Tap(button);
  EXPECT_EQ(Player().listCharacterShop[0].currentShard, row.shard);
  EXPECT_EQ(Player().currentCoin(), row.coin_per_shard);
  EXPECT_EQ(answers, "confirm ");
}

TEST_F(DialogTest, AnEndlessRunSpendsOnlyTheBoostsThatAreSwitchedOn) {
  Player()._numHeadStart = 1;
  Player()._numDoubleScore = 0;
  Open(Kind::Sellect_Run);
  Watch("SellectRun/DoubleScore", "complete");
  EXPECT_EQ(TextOf("DoubleScore/number"), "1");
  // The second tap on HeadStart switches it off again, so its item is kept, while the DoubleScore
  // earned by the video is spent.
  for (const char* button : {"DoubleScore", "HeadStart", "HeadStart", "ButtonRun"}) {
    Tap(std::string("SellectRun/") + button);
  }
  EXPECT_EQ(Window(), "InGame");
  EXPECT_EQ(Player()._numHeadStart, 1);
  EXPECT_EQ(Player()._numDoubleScore, 0);
}

TEST_F(DialogTest, AStoryTakesATapForEachLine) {
  UIManager::Instance().OpenUIPanel(UIPanelType::SimpleStory,
                                    {std::string("一"), std::string("二")});
  Wait(0.5);
  for (const char* line : {"一", "二"}) {
    EXPECT_EQ(TextOf("Board/Info"), line);
    Tap("Board/Info");
  }
  EXPECT_FALSE(HasPanel("SimpleStory"));
}

}  // namespace
}  // namespace lumora
