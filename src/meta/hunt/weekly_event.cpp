/*
 * Fills a card with the week's prize and the time left, and opens the hunt window on a tap.
 * RefreshValue switches the card from locked to open each time it is enabled, if the hunt is
 * unlocked by then. OnUpdate and OnButtonClick check the saved flag for themselves, so a locked
 * card shows no countdown and ignores taps.
 */
#include "meta/hunt/weekly_event.h"

#include "collection/hud_avatar_character.h"
#include "collection/hud_pet_shop.h"
#include "core/net_time.h"
#include "core/resources/res_manager.h"
#include "core/time_util.h"
#include "core/ui/cool_down_button.h"
#include "core/ui/ui_manager.h"
#include "data/save/player_record.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/hunt/weekly_prize.h"

namespace lumora {

void WeeklyEvent::OnInit() {
  _iconChar = At<Image>("Open/Character");
  _charName = At<Text>("Open/Name");
  _strTimeEnd = At<Text>("Open/TimeEnd");
  LockBtn = At("LockIcon");
  _open = At("Open");
  _button = At<CoolDownButton>("");
  _button->onClick.Add(this, &WeeklyEvent::OnButtonClick);
  // Loaded once and kept, since RefreshValue picks a portrait from one of them on each enable.
  SpriteCharactersAvatarCircle = ResManager::LoadAsset<SpriteAtlas>("Atlas/SpriteAvatarChar");
  SpritePetsAvatarCircle = ResManager::LoadAsset<SpriteAtlas>("Atlas/SpriteAvatarPet");
}

void WeeklyEvent::OnEnable(const UIParams& params) {
  UIWindowComponent::OnEnable(params);
  RefreshValue();
}

void WeeklyEvent::RefreshValue() {
  if (!Player()._specialEvent.IsUnlocked()) return;
  LockBtn->SetActive(false);
  _open->SetActive(true);
  _button->interactable = true;
  const auto prize = WeeklyPrize::Current();
  // In a week without a prize the card still opens, but its name and picture stay as they were.
  if (!prize) return;
  _charName->text = "获取" + prize->Name();
  _iconChar->sprite =
      prize->isPet
          ? HudPetShop::SetSpriteAvatar(prize->index, SpritePetsAvatarCircle)
          : HudAvatarCharacter::SetSpriteAvatar(prize->index, 0, SpriteCharactersAvatarCircle);
  _iconChar->keepAspect = true;
}

void WeeklyEvent::OnUpdate() {
  if (!Player()._specialEvent.unlocked) return;
  TimeSpan left =
      TimeUtil::GetTimeSpan2NexWeekday(NetTime::NowCurrentTimeZone(), DayOfWeek::Monday);
  // On a Monday that moment has passed, and the prize stays until the day is over.
  if (left < TimeSpan()) left = left + TimeSpan::FromDays(1);
  // Hours and minutes appear only in the last day: 1 day and 5 hours reads as 1 day. A span of -15
  // hours, made 9 by the added day, reads as 9 hours and 0 minutes.
  _strTimeEnd->text = left.days() > 0
                          ? fmt::format("剩余{}天结束", left.days())
                          : fmt::format("剩余{}小时{}分结束", left.hours(), left.minutes());
}

void WeeklyEvent::OnButtonClick() {
  if (!Player()._specialEvent.unlocked) return;
  UIManager& screens = UIManager::Instance();
  screens.OpenWindow(UIWindowType::TreatureHunter);
  screens.CloseUIPanel(UIPanelType::CoinStar);
  screens.CloseUIPanel(UIPanelType::Menu);
}

}  // namespace lumora
