// The services as a player meets them: the video page, its failure notice and the reminder dialog.
#include "core/ui/ui_manager.h"
#include "data/save/player_record.h"
#include "platform/notifications.h"
#include "platform/platform.h"
#include "services/ads/video_offer.h"
#include "services/notifications/notification_manager.h"
#include "support/play_test.h"

namespace lumora {
namespace {

class ServicesTest : public PlayTest {
 protected:
  void AcceptOffer() {
    // Each callback appends its own name, so the string shows which ones ran and also in what
    // order.
    const auto note = [this](const char* step) { return [this, step] { steps += step; }; };
    VideoOffer{"复活", "关卡复活", 2}.Accept(
        {.onComplete = note("complete "), .onError = note("error "), .onClose = note("close ")});
  }
  // Answers whether the dialog was open.
  bool CloseDialog() {
    const bool open = HasPanel("Dialog");
    if (open) UIManager::Instance().CloseUIPanel(UIPanelType::Dialog);
    // Gives the dialog time to go away, so that the next HasPanel does not see the old one.
    Wait(1);
    return open;
  }

  std::string steps;
};

TEST_F(ServicesTest, TheVideoPageRewardsOnlyItsFullLength) {
  Launch();
  Do("video page");
  AcceptOffer();
  Wait(2.5);
  Do("pause");
  Wait(60);
  Do("resume");
  // The reward is due after about 5 seconds. With 2.5 of them watched, the remaining 2.5 show as
  // 3, and the minute spent in the pause does not count.
  EXPECT_EQ(TextOf("Countdown/Text"), "3 秒后获得奖励");
  Tap("VideoPage(Clone)/Close");
  // Empties the record as it is read, so the second video starts from nothing.
  EXPECT_EQ(std::exchange(steps, ""), "close ");

  AcceptOffer();
  // The checks at 4.8 and 5.2 seconds enclose the end of the video.
  Wait(4.8);
  EXPECT_EQ(steps, "");
  Wait(0.4);
  EXPECT_EQ(steps, "complete close ");
  EXPECT_FALSE(Shows("Countdown/Text"));
}

TEST_F(ServicesTest, AVideoThatFailsToLoadSaysSo) {
  Launch();
  Do("video fail");
  AcceptOffer();
  Wait(1);
  EXPECT_EQ(steps, "error ");
  EXPECT_TRUE(CloseDialog());
  EXPECT_EQ(Events("gt_ad_show_end").at(0)["result"].AsString(), "error");
  EXPECT_TRUE(Events("gt_ad_send").back()["ad_code"].AsString().starts_with("ERRORCODE: "));
}

TEST_F(ServicesTest, AsksAboutRemindersOnceADayUntilThePlayerAccepts) {
  Launch();
  NotificationManager& reminders = NotificationManager::Instance();
  const auto asksAfter = [&](double hours) {
    driver->Skip(hours * 3600);
    reminders.AskTHPush();
    return CloseDialog();
  };
  EXPECT_TRUE(asksAfter(0));
  EXPECT_FALSE(asksAfter(23.9));
  // The two waits add up to 24 hours since the first question, so the unsuccessful attempt at 23.9
  // did not start the day anew.
  EXPECT_TRUE(asksAfter(0.1));
  EXPECT_FALSE(platform().notifications->mayDeliver());

  reminders.AskPushNotification();
  EXPECT_TRUE(platform().notifications->mayDeliver());
  Player().enabledNotify = false;
  EXPECT_FALSE(platform().notifications->mayDeliver());
  // Having accepted once is enough to end the questions, even when the player has switched
  // reminders off since.
  EXPECT_FALSE(asksAfter(48));
}

}  // namespace
}  // namespace lumora
