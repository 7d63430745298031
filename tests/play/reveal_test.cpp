// The reward reveal and its generators, by taps.
#include <set>

#include "collection/hud_character_3d_model.h"
#include "core/ui/cool_down_button.h"
#include "core/ui/ui_manager.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/base/enum.h"
#include "engine/base/files.h"
#include "meta/rewards/open_box.h"
#include "meta/rewards/pending_rewards.h"
#include "runner/character_model.h"
#include "support/screens_test.h"

namespace lumora {
namespace {

using enum TypeReward;

class RevealTest : public ScreensTest {
 protected:
  static int MinutesTo(DateTime end) { return std::ceil((end - NetTime::Now()).TotalMinutes()); }
  void Open(RewardParam reward) {
    OpenBox::GetReward(std::move(reward));
    Wait(0.5);
  }
  // Takes what is on show without playing through its screens.
  static RewardParam Take() {
    const RewardParam reward = Revealed();
    const auto box = UIManager::Instance().GetUIPanelByType<OpenBox>(UIPanelType::OpenBox);
    box->rootGameObject->At<CoolDownButton>("Result/BtAddReward")->FakeClick();
    return reward;
  }
};

TEST_F(RevealTest, EveryKindIsShownAndThenGranted) {
  LaunchPastTutorial([] { Player()._keyCount = 2; });
  auto& p = Player();
  const auto& buildings = GameDesign::Instance()._FileCultivate._SheetBuildingInfo;
  const struct {
    TypeReward kind;
    std::string caption;
    std::function<double()> read;
    double after;
  } cases[] = {
      {_Coin, "3", [&] { return p.currentCoin(); }, p.currentCoin() + 3},
      {_Star, "3", [&] { return p._star(); }, p._star() + 3},
      {_Slow, "慢动作 x3", [&] { return p.NumTimeShift(); }, p.NumTimeShift() + 3.},
      {_CoinMagnet, "金币磁铁 x3", [&] { return p.NumActiveCoin(); }, p.NumActiveCoin() + 3.},
      {_Invincible, "无敌道具 x3", [&] { return p.NumInvincible(); }, p.NumInvincible() + 3.},
      {_HeadStart, "急速冲刺 x3", [&] { return p._numHeadStart; }, p._numHeadStart + 3.},
      {_DoubleScore, "双倍得分 x3", [&] { return p._numDoubleScore; }, p._numDoubleScore + 3.},
      {_Key, "第2把钥匙", [&] { return p._numKey; }, 3},
      {_Sand, "沙粒 x3", [&] { return p._numSand; }, 3},
      {_Snow, "雪花 x3", [&] { return p._numSnow; }, 3},
      {_Feather, "羽毛 x3", [&] { return p._numFeather; }, 3},
      {_Leaf, "灵叶 x3", [&] { return p._numLeaf; }, 3},
      {_Flame, "火焰 x3", [&] { return p._numFlame; }, 3},
      {_Mineral, "银河晶矿 x3", [&] { return p._numMineral; }, 3},
      {_ShardChar, "哪吒记忆碎片 x3", [&] { return p.listCharacterShop[4].currentShard; }, 3},
      {_UnlockChar, "哪吒", [&] { return p.currentCharacterChossing; }, 4},
      {_UnlockPet, "团子熊猫", [&] { return p.indexPetChossing; }, 4},
      {_ScoreBuff, "得分倍率+1 x3分钟", [&] { return MinutesTo(p._scoreBoostEndTime); }, 3},
      {_CoinBuff, "金币倍率+1 x3分钟", [&] { return MinutesTo(p._coinBoostEndTime); }, 3},
      {_LabourBuff, "无线体力 x3分钟", [&] { return MinutesTo(p._fullLabourEndTime); }, 3},
      {_RandomEquipmentBuff, "接下来3分钟，开局获得1个随机道具",
       [&] { return MinutesTo(p._randomEquipment); }, 3},
      {_EquipmentBuff, "10分钟内道具等级提升3级",
       [&] { return MinutesTo(p._equipmentLevelEndTime); }, 10},
      {_Effect, "赤焰", [&] { return int(p.characterEffectUnlockList[3]); }, 1},
      {_Track, "风火", [&] { return int(p.characterTraceUnlockList[3]); }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(EnumName(c.kind));
    Open({.type = c.kind, .value = 3, .charIndex = 4, .isCloseAllDouble = true});
    Wait(0.3);
    EXPECT_EQ(TextOf("Result/RewardText"), c.caption);
    EXPECT_NE(c.read(), c.after);
    Tap("BtNoThanks");
    EXPECT_EQ(c.read(), c.after);
    EXPECT_FALSE(HasPanel("OpenBox"));
  }
  EXPECT_EQ(p._equipmentLevelValue, buildings[18].count);

  Open({.type = _Track, .value = 4});
  Tap("BtnWear");
  EXPECT_EQ(SaveGame::_this->GetTraceCharacterPlaying(), 4);

  Open({.type = _UnlockRelic, .value = 2});
  Tap("BtNoThanks");
  EXPECT_FALSE(HasPanel("OpenBox"));
}

TEST_F(RevealTest, AChestOffersToDoubleItsCoinsForFiveSeconds) {
  LaunchPastTutorial([] { Player().SetCurrentCoin(0); });
  const RewardParam chest{.value = 150, .hasPreChest = true};
  Open(chest);
  ASSERT_EQ(Events("gt_get_box").size(), 1u);
  Tap("BtOpenChest");
  EXPECT_FALSE(Shows("BtNoThanks"));
  Do("video close");
  Tap("BtGetDoubleReward");
  Do("video fail");
  Tap("BtGetDoubleReward");
  Tap("TopBG/ButtonExit");
  Wait(0.5);
  EXPECT_EQ(Player().currentCoin(), 0);
  EXPECT_EQ(TextOf("BtNoThanks/Text"), "不用了");
  Do("video complete");
  Tap("BtGetDoubleReward");
  EXPECT_EQ(TextOf("Coin/textCoin"), "300");
  EXPECT_EQ(Events("gt_get_box").size(), 1u);

  Open(chest);
  Tap("BtOpenChest");
  Wait(5.5);
  EXPECT_FALSE(Shows("BtGetDoubleReward"));
  EXPECT_EQ(TextOf("BtNoThanks/Text"), "点击继续");
  Do("tapat 60 300");
  Wait(0.1);
  EXPECT_EQ(Player().currentCoin(), 450);
}

TEST_F(RevealTest, RewardsWaitTheirTurnAndALateVideoDoublesNone) {
  LaunchPastTutorial([] { Player().SetCurrentCoin(0); });
  int closes = 0;
  OpenBox::GetReward({.value = 100}, [&] { closes += !HasPanel("OpenBox"); });
  OpenBox::GetReward({.value = 7}, [&] { ++closes; });
  Wait(2.5);
  Do("tap BtGetDoubleReward");
  Do("tap BtNoThanks");
  Wait(2.5);
  EXPECT_EQ(Player().currentCoin(), 100);
  EXPECT_EQ(TextOf("Result/RewardText"), "7");
  Tap("BtNoThanks");
  EXPECT_EQ(Player().currentCoin(), 107);
  EXPECT_EQ(closes, 2);
}

TEST_F(RevealTest, APaidRewardIsNeverSavedWithoutBeingGranted) {
  InOwnProcess([this] {
    LaunchPastTutorial([] { Player().SetStar(9); });
    SaveGame::_this->DataSave(true);
    const auto saved = ReadFile(folder.path() / "data.json");
    Player().SetStar(4);
    Open({.type = _Key, .value = 1, .hasPreChest = true});
    Open({.type = _Leaf, .value = 6});
    Wait(62);
    EXPECT_EQ(ReadFile(folder.path() / "data.json"), saved);
  });
  Launch();
  EXPECT_EQ(Player()._star(), 4);
  EXPECT_EQ(Player()._numKey, 1);
  EXPECT_EQ(Player()._numLeaf, 6);
}

TEST_F(RevealTest, GoingToTheBackgroundSavesWhatIsOwedAndPaysNoneOfItTwice) {
  LaunchPastTutorial([] { Player().SetCurrentCoin(0); });
  Open({.value = 100});
  const auto handOver =
      pending_rewards::Owe([] { OpenBox::GetReward({.type = _Leaf, .value = 6}); });
  for (const char* command : {"pause", "resume", "pause", "resume"}) Do(command);
  const Json saved = Json::Parse(*ReadFile(folder.path() / "data.json"));
  EXPECT_EQ(saved["_numLeaf"].AsInt(), 6);
  EXPECT_EQ(Player().currentCoin(), 100);

  handOver();
  Tap("BtGetDoubleReward");
  Collect();
  EXPECT_EQ(Player().currentCoin(), 200);
  EXPECT_EQ(Player()._numLeaf, 6);
}

TEST_F(RevealTest, ThePreviewStageIsGivenBackAsItWas) {
  LaunchPastTutorial();
  HudCharacter3dModel& stage = *HudCharacter3dModel::_this;
  Open({.type = _UnlockChar, .charIndex = 1});
  EXPECT_TRUE(stage.object()->activeSelf() && stage.CharacterModel);
  Tap("BtNoThanks");
  EXPECT_FALSE(stage.object()->activeSelf() || stage.HasModelExist());

  stage.object()->SetActive(true);
  stage.InitModel(5, 0);
  const auto model = stage.CharacterModel;
  Open({.type = _UnlockPet, .charIndex = 2});
  Tap("BtNoThanks");
  ASSERT_TRUE(model && stage.CharacterModel == model);
  EXPECT_EQ(model->object()->localPosition(), Vec3(0));
  EXPECT_TRUE(stage.object()->activeSelf());
  EXPECT_FALSE(stage.PetModel);
}

TEST_F(RevealTest, TheLentItemHoldsTheRunAndIsTakenBackOnlyOnceItHasBeenGiven) {
  LaunchPastTutorial([] { Player()._randomEquipment = NetTime::Now().AddMinutes(5); });
  const auto stock = [] {
    return Player().NumTimeShift() + Player().NumActiveCoin() + Player().NumInvincible();
  };
  const int before = stock();
  Do("start level 1");
  AwaitPanel("OpenBox");
  Do("pause");
  Do("resume");
  EXPECT_EQ(Player().isGetTempProp, 0);
  EXPECT_EQ(stock(), before);
  EXPECT_EQ(Time::scale(), 0);
  Tap("BtNoThanks");
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_EQ(stock(), before + 1);
  SaveGame::DisableTempProp();
  EXPECT_EQ(stock(), before);
}

TEST_F(RevealTest, TheLentItemIsReportedWhenItIsGivenAndNotWhenTheGameIsQuitBefore) {
  const auto lend = [this] {
    LaunchPastTutorial([] { Player()._randomEquipment = NetTime::Now().AddMinutes(5); });
    Do("start level 1");
    AwaitPanel("OpenBox");
  };
  const auto lentReports = [this] {
    std::vector<Json> lent;
    for (const Json& item : Events("gt_get_item")) {
      if (item["method"].AsString() == "临时道具") lent.push_back(item);
    }
    return lent;
  };
  InOwnProcess(lend);  // Quits with the reveal on show.
  EXPECT_TRUE(lentReports().empty());

  lend();
  const TypeReward kind = Revealed().type;
  EXPECT_TRUE(lentReports().empty());
  Tap("BtNoThanks");
  const std::vector<Json> lent = lentReports();
  ASSERT_EQ(lent.size(), 1u);
  EXPECT_EQ(lent[0]["item_type"].AsString(), kind == _Slow         ? "慢动作"
                                             : kind == _Invincible ? "无敌道具"
                                                                   : "磁铁");
  EXPECT_EQ(lent[0]["item_num"].AsInt(), 1);
}

TEST_F(RevealTest, ChestsCountForQuestsAndHoldOnlyShardsThatAreOfUse) {
  LaunchPastTutorial([] { Player()._questNew[1].ResetValue(15); });
  const auto& shards = GameDesign::Instance()._FileLumora_Character._SheetCharacter_shard;
  std::set<TypeReward> kinds;
  for (int i = 0; i < 150; ++i) {
    OpenBox::GetRewardChest("商店宝箱");
    const RewardParam reward = Revealed();
    kinds.insert(reward.type);
    EXPECT_TRUE(reward.hasPreChest);
    if (reward.type == _ShardChar) {
      EXPECT_FALSE(OpenBox::isUnavailableChar(reward.charIndex));
    }
    Take();
  }
  EXPECT_EQ(kinds.size(), 10u);
  EXPECT_TRUE(Player()._questNew[1].IsFinished());
  EXPECT_EQ(Player()._questNew[1]._currentProgressNum, 1);

  for (int i = 0; i < shards.totalData; ++i) {
    Player().listCharacterShop[i].currentShard = shards[i].shard + 1;
  }
  EXPECT_FALSE(OpenBox::GetShardListByRarity("epic", false).empty());
  for (int i = 0; i < 20; ++i) {
    OpenBox::GetRewardChest("商店宝箱");
    const RewardParam reward = Take();
    EXPECT_NE(reward.type, _ShardChar);
    EXPECT_GT(reward.value, 0);
  }
}

TEST_F(RevealTest, LevelAndDailyRewardsFollowTheirSheets) {
  LaunchPastTutorial([] { Player().SetCurrentCoin(10.9); });
  const struct {
    int level;
    TypeReward kind;
    int value, character, skin;
  } levels[] = {{2, _Coin, 500, 0, 0},
                {3, _Effect, 0, 0, 0},
                {12, _UnlockPet, 3, 3, 0},
                {50, _UnlockChar, 34, 34, 2},
                {99, _Coin, 500, 0, 0}};
  for (const auto& row : levels) {
    OpenBox::GetLevelGreatReward(row.level);
    const RewardParam got = Take();
    EXPECT_EQ(std::tie(got.type, got.value, got.charIndex, got.skinIndex),
              std::tie(row.kind, row.value, row.character, row.skin));
  }
  EXPECT_EQ(Events("gt_get_coins").front()["coin_left"].AsInt(), 510);

  constexpr int kShardDay = 6;
  auto& day = const_cast<design::DayRow&>(
      GameDesign::Instance()._FileLumora_30DayReward._SheetDay[kShardDay]);
  auto& character = Player().listCharacterShop[day.value];
  const int need =
      GameDesign::Instance()._FileLumora_Character._SheetCharacter_shard[day.value].shard;
  const auto claim = [] {
    Player()._dailyReward._day = kShardDay;
    OpenBox::GetDailyReward();
    return Take();
  };
  day.shard = 2;
  character.currentShard = need - 3;
  EXPECT_EQ(claim().type, _ShardChar);
  character.currentShard = need - 2;
  EXPECT_EQ(claim().type, _UnlockChar);
  EXPECT_TRUE(character.IsOwned());

  // The first skin of the starting character: won and worn, and then worth stars.
  day.type = 5;
  day.value = 34;
  day.shard = 999;
  EXPECT_EQ(claim().skinIndex, 1);
  EXPECT_EQ(SaveGame::_this->GetSkinCharacterPlaying(), 1);
  const RewardParam again = claim();
  EXPECT_EQ(again.type, _Star);
  EXPECT_EQ(again.value, 50);
}

}  // namespace
}  // namespace lumora
