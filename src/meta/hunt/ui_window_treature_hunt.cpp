/*
 * Shows the week's prize on the preview stage and starts the hunt, either free or through a video.
 * OnEnable begins the opening to which the video's closing callback is tied, draws the prize and
 * reports the video button if the play is not free. Both ways of paying end in StartHunt, which
 * records the play, starts the game and swaps the screens.
 */
#include "meta/hunt/ui_window_treature_hunt.h"

#include <cctype>

#include "collection/hud_character_3d_model.h"
#include "core/data_center.h"
#include "core/game_manager_conrol.h"
#include "core/net_time.h"
#include "core/ui/cool_down_button.h"
#include "core/ui/ui_manager.h"
#include "data/save/player_record.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "meta/hunt/hunt_offer.h"
#include "meta/hunt/weekly_prize.h"
#include "screens/hud/ui_window_in_game.h"
#include "services/notifications/notification_manager.h"

namespace lumora {
namespace {

constexpr int kReminderHours = 4;
constexpr int kReminderId = 20;

bool IsFree() { return Player()._specialEvent.IsFree(); }

}  // namespace

LUMORA_SCREEN(UIWindowTreatureHunt);

void UIWindowTreatureHunt::OnInit() {
  free2Play = At("SafeArea/FreeToday");
  nextFree = At("SafeArea/NextFreeTitle");
  name = At<Text>("SafeArea/Reward/_name");
  modelRawImage = At<RawImage>("SafeArea/Reward/characterModel");
  _CharacterModelTransparent = modelRawImage->object()->At("CharacterModelTransparent");
  noPrize_ = At("SafeArea/Reward/NoPrize");
  At<CoolDownButton>("SafeArea/btNormal")->onClick.Add(this, &UIWindowTreatureHunt::OnButtonPlay);
}

void UIWindowTreatureHunt::OnEnable(const UIParams& params) {
  PreviewWindow::OnEnable(params);
  opening_.Begin();
  RefreshValue();
  if (!IsFree()) kHuntOffer.ReportButtonShown();
}

void UIWindowTreatureHunt::OnDisable(const UIParams& params) {
  opening_.End();
  PreviewWindow::OnDisable(params);
}

// Asked again on every update, so the two labels change over while the window stays open.
void UIWindowTreatureHunt::OnUpdate() {
  const bool free = IsFree();
  free2Play->SetActive(free);
  nextFree->SetActive(!free);
}

void UIWindowTreatureHunt::RefreshValue() {
  const auto prize = WeeklyPrize::Current();
  // Without a prize the stage still holds the last screen's model, which must not pass for one.
  modelRawImage->object()->SetActive(prize.has_value());
  noPrize_->SetActive(!prize);
  if (!prize) return;
  name->text = prize->Name();
  // The cast keeps bytes above 127 from reaching toupper as negative numbers, which is undefined.
  // Letters are changed byte by byte, so in the default C locale the bytes of multi-byte
  // characters stay as they are.
  for (char& letter : name->text) letter = char(std::toupper(static_cast<unsigned char>(letter)));
  HudCharacter3dModel& stage = *HudCharacter3dModel::_this;
  prize->isPet ? stage.InitPetModel(prize->index) : stage.InitModel(prize->index, 0);
}

void UIWindowTreatureHunt::StartHunt(DataCenter::TypePlayEvent paidWith) {
  // The kind of payment and the play are recorded before StartGameTH, so both are in place when
  // the game starts.
  DataCenter::Instance().typePlayEvent = paidWith;
  Player()._specialEvent.PlayTH();
  GameManagerConrol::Instance->StartGameTH();
  UIManager& screens = UIManager::Instance();
  screens.OpenWindow(UIWindowType::InGame, {UIWindowInGame::INGAME_WINDOW_TYPE::WEEKLY_GAME});
  screens.CloseUIPanel(UIPanelType::Menu);
  screens.OpenUIPanel(UIPanelType::CoinStar);
}

// IsFree is asked before StartHunt records the play. The paid way returns at once and starts the
// hunt when the video closes; only the free way goes on to set a reminder, four hours ahead: a
// free play at 10:00 sets it for 14:00.
void UIWindowTreatureHunt::OnButtonPlay() {
  using enum DataCenter::TypePlayEvent;
  // A video pays for the hunt whether or not it is watched to its end.
  if (!IsFree()) return kHuntOffer.Accept({.onClose = opening_.Tie([] { StartHunt(PLAY_STAR); })});
  StartHunt(PLAY_FREE);
  NotificationManager::Instance()._pushLocalNotification.AddNotificationWithDate(
      "寻宝周赛免费机会已更新，下一个闯关成功者就是你！",
      NetTime::NowCurrentTimeZone().AddHours(kReminderHours), "绝佳的免费机会！", kReminderId);
}

}  // namespace lumora
