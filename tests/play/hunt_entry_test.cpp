/*
 * Follows the weekly treasure hunt from its menu tab through a played run and back, checking what
 * the entry costs, which prize it names and what is logged. The tests start from a number of
 * cleared levels and move the clock with Skip to reach the next free hunt or the next week.
 * PlayAndReturn expects a run to be under way already and ends at the hunt's window, so another
 * entry can follow directly.
 */
#include "collection/hud_character_3d_model.h"
#include "core/net_time.h"
#include "meta/hunt/weekly_event.h"
#include "platform/notifications.h"
#include "platform/platform.h"
#include "support/economy_test.h"
#include "support/shown_component.h"

namespace lumora {
namespace {

// Stands in for the platform's notifications and keeps what is sent, in order. The ids it returns
// count up from 1. Cancelling does nothing here, so sent holds every notification ever passed to
// Send.
struct RecordedNotifications : Notifications {
  void RegisterChannel(const NotificationChannel&) override {}
  int Send(const Notification& notification, const std::string&) override {
    sent.push_back(notification);
    return int(sent.size());
  }
  void SendWithId(const Notification&, const std::string&, int) override {}
  void CancelScheduled(int) override {}
  void Cancel(int) override {}
  void CancelAll() override {}

  std::vector<Notification> sent;
};

class HuntEntryTest : public EconomyTest {
 protected:
  void OpenHunt() { OpenTab("TreatureHunt"); }
  // The countdown to the next free hunt has to be gone as well, since the two texts exclude each
  // other.
  bool IsShownFree() { return Shows("FreeToday/Text") && !Shows("NextFreeTitle/Text"); }
  // Plays for so long, gives up if the end is not reached, takes the chest and goes back.
  void PlayAndReturn(int seconds) {
    // A failed assertion leaves only this helper, and the calling test carries on.
    ASSERT_EQ(Window(), "InGame");
    EXPECT_FALSE(HasPanel("Menu"));
    Do(fmt::format("autoplay {}", seconds));
    // A run that has not reached its end by now is finished by dying and declining the revive.
    // Both ways lead to the same end window and its chest.
    if (!runner()._pasIn) {
      Die();
      Tap("topHud/Button");
    }
    AwaitWindow("THEnd");
    EXPECT_EQ(Revealed().getWay, "周赛宝箱");
    Collect();
    Tap("GoToMainMenuBtn");
    if (HasPanel("Dialog")) Tap("TopBG/ButtonExit");
    EXPECT_EQ(Window(), "TreatureHunter");
  }
};

TEST_F(HuntEntryTest, TheDaysFirstHuntIsFreeAndTheNextStartsWhenItsVideoCloses) {
  LaunchCleared(20);
  auto* const reminders = new RecordedNotifications;
  // The platform takes ownership here, and the raw pointer is kept just for reading what was sent.
  platform().notifications.reset(reminders);
  OpenHunt();
  EXPECT_TRUE(IsShownFree());
  Tap("btNormal");
  EXPECT_EQ(run().typePlayEvent, DataCenter::TypePlayEvent::PLAY_FREE);
  ASSERT_EQ(reminders->sent.size(), 1u);
  // The reminder is due when the next free hunt is, four hours ahead. The second hunt, entered
  // through a video, must not add another.
  EXPECT_NEAR((reminders->sent[0].fireTime - NetTime::NowCurrentTimeZone()).TotalHours(), 4, 0.01);
  PlayAndReturn(240);
  EXPECT_EQ(Logged("gt_end_play", "result"), Texts{"success"});

  EXPECT_FALSE(IsShownFree());
  EXPECT_EQ(Last("gt_ad_button_show"), "解锁物品 TH游玩");
  Watch("btNormal", "fail");
  Tap("TopBG/ButtonExit");
  EXPECT_EQ(Window(), "TreatureHunter");
  // Unlike a failed video, one that is closed early still starts the hunt.
  Watch("btNormal", "close");
  EXPECT_EQ(Last("gt_ad_show"), "解锁物品 TH游玩 23");
  EXPECT_EQ(run().typePlayEvent, DataCenter::TypePlayEvent::PLAY_STAR);
  PlayAndReturn(80);
  EXPECT_EQ(reminders->sent.size(), 1u);

  Skip(4 * kHour);
  Wait(0.1);
  EXPECT_TRUE(IsShownFree());
}

TEST_F(HuntEntryTest, ANewWeekBringsANewPrize) {
  LaunchCleared(20);
  OpenHunt();
  EXPECT_EQ(TextOf("Reward/_name"), "空明大师");
  EXPECT_EQ(HudCharacter3dModel::_this->CurrentIndex, 3);
  Skip(7 * kDay);
  // The window is opened again after the week has passed, and name and model must then change
  // together.
  OpenHunt();
  EXPECT_EQ(TextOf("Reward/_name"), "圣诞姑娘");
  EXPECT_EQ(HudCharacter3dModel::_this->CurrentIndex, 25);
}

TEST_F(HuntEntryTest, AQuestLeadsToAHuntWithoutAPrizeBeforeItIsUnlocked) {
  LaunchCleared(5);
  const Quest& quest = FollowQuest(Quest::QuestTypeNew::_Join_TH, 1);
  EXPECT_EQ(TextOf("Reward/_name"), "神秘宝藏");
  Tap("btNormal");
  EXPECT_TRUE(quest.IsFinished());
  PlayAndReturn(80);
  // Even after a hunt has been played to its chest, no week is entered in the record, so the early
  // visit does not take part in the weekly event.
  EXPECT_EQ(Player()._specialEvent.Week, -1);
}

TEST_F(HuntEntryTest, TheCardCountsTheWeekDownAndLeadsToTheHunt) {
  LaunchCleared(20);
  ShownComponent<WeeklyEvent> card("Prefabs/UIWindow/TreatureHunter/WeeklyEvent");
  EXPECT_EQ(TextOf("Open/Name"), "获取空明大师");
  // Moves the clock off the full minute, so the remainder falls just short of four hours and reads
  // 3 hours 59 minutes.
  Skip(30);
  // The skips add up to 0, 4 and 5 days. Whole days hide the hours, which appear once less than a
  // day is left.
  for (const auto& [days, left] :
       {std::pair{0, "剩余4天结束"}, {4, "剩余3小时59分结束"}, {1, "剩余3小时59分结束"}}) {
    Skip(days * kDay);
    card->Update();
    EXPECT_EQ(TextOf("Open/TimeEnd"), left);
  }
  Tap("WeeklyEvent(Clone)");
  EXPECT_EQ(Window(), "TreatureHunter");
}

}  // namespace
}  // namespace lumora
