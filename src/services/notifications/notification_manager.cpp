/*
 * Schedules the reminders and decides when the player is asked to subscribe. Init cancels whatever
 * is scheduled, so it has to come before PushLocalNotify. The two halves meet in
 * Player().enabledNotify: accepting sets it, and the delivery check reads it when a reminder falls
 * due.
 */
#include "services/notifications/notification_manager.h"

#include "core/net_time.h"
#include "core/ui/dialog/ui_panel_dialog.h"
#include "data/save/player_record.h"
#include "data/save/save_game.h"
#include "platform/notifications.h"
#include "platform/platform.h"

namespace lumora {
namespace {

constexpr int kEveryDayId = 4;
constexpr int kTestId = 1;

// From the start of today to noon, that many days on.
TimeSpan NoonIn(int days) { return TimeSpan::FromDays(days) + TimeSpan::FromHours(12); }

}  // namespace

void NotificationManager::Init() {
  _pushLocalNotification.ClearAllScheduleLocalNotification();
  // Asked at delivery, because a reminder is scheduled before the player has answered the dialog.
  platform().notifications->mayDeliver = [] { return Player().enabledNotify; };
}

void NotificationManager::AskPrayPush() { Ask("需要我们在祈祷结束后通知你么？"); }

void NotificationManager::AskTHPush() { Ask("订阅通知，我们在免费次数更新以后通知你？"); }

void NotificationManager::Ask(const std::string& question) {
  const DateTime now = NetTime::NowCurrentTimeZone();
  // Acceptance sets isShowAskNotify and so stops the question. Otherwise a full 24 hours must
  // pass: asked at 20:00, it is not repeated at 19:00 the next day.
  if (Player().isShowAskNotify || (now - Player().LastAskNotifyTime).days() < 1) return;
  UIPanelDialog::Open({.title = "推送通知",
                       .body = question,
                       .typeDialog = UIPanelDialog::TypeDialog::Ask_Push_Notify});
  Player().LastAskNotifyTime = now;
}

void NotificationManager::AskPushNotification() {
  // Both flags are tested because the settings can clear enabledNotify after an acceptance;
  // accepting again turns it back on.
  if (Player().isShowAskNotify && Player().enabledNotify) return;
  _pushLocalNotification.EnableLocalNotification();
  Player().enabledNotify = true;
  Player().isShowAskNotify = true;
  SaveGame::_this->DataSave(/*force=*/true);
}

void NotificationManager::PushLocalNotify() {
  PushSecDay();
  PushEveryDay();
  PushOneDay();
  PushThrDay();
}

void NotificationManager::PushOneDay() {
  // NoonIn(1) is 24 + 12 = 36 hours from midnight, so noon tomorrow, whatever the hour of
  // scheduling.
  _pushLocalNotification.AddNotification("大家都在解锁新的神庙，你不来看看嘛？", NoonIn(1), "", 0);
}

void NotificationManager::PushSecDay() {
  _pushLocalNotification.AddNotification("不来神庙收取奖励，奖励就不会继续累积喔。", NoonIn(2), "",
                                         0);
}

void NotificationManager::PushThrDay() {
  _pushLocalNotification.AddNotification(
      "除了产出金币和素材，神庙还可以产出无限体力和突破道具等级上限的强力buff，快来看看吧。",
      NoonIn(3), "", 0);
}

void NotificationManager::PushEveryDay() {
  // Starts the day after the last single reminder and repeats every 24 hours.
  _pushLocalNotification.AddRepeatNotification("挑战者，是时候来天空秘境一展身手啦！", NoonIn(4),
                                               TimeSpan::FromDays(1), "", kEveryDayId);
}

void NotificationManager::PushTest() {
  const TimeSpan halfMinute = TimeSpan::FromSeconds(30);
  _pushLocalNotification.AddNotification("测试用推送", halfMinute, "", 0);
  _pushLocalNotification.AddRepeatNotification("重复测试推送", halfMinute, halfMinute, "", kTestId);
}

}  // namespace lumora
