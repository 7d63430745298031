/*
 * Carries an item's icon from a start rectangle to a target in two legs, a short rise and a longer
 * flight, then runs the caller's callback and closes the panel. OnEnable places the icon and
 * starts the routine on TimeManager. Tweens and waits alike use real time, so the flight also
 * plays while the game is frozen.
 */
#include "screens/hud/item_fly_effect_panel.h"

#include "core/time_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace lumora {
namespace {

constexpr float kRiseSeconds = 0.5f, kRiseHeight = 50;
constexpr float kFlightSeconds = 1.7f, kArrivalScale = 0.5f;

}  // namespace

LUMORA_SCREEN(ItemFlyEffectPanel);

void ItemFlyEffectPanel::OnInit() {
  itemRect = At("ItemInfos");
  itemIcon = At<Image>("ItemInfos/icon");
}

void ItemFlyEffectPanel::OnEnable(const UIParams& params) {
  const auto config = Param<ItemFlyEffectConfig>(params);
  if (!config) return log::Error("Open item fly effect panel without config, please Check");
  UIPanel::OnEnable(params);
  itemIcon->sprite = config->icon;
  // The flight before this one left the icon at half size and its holder hidden, so both are
  // reset.
  itemIcon->object()->SetLocalScale(Vec3(1));
  itemRect->SetActive(true);
  itemRect->SetLocalScale(config->startRect->object()->localScale());
  itemRect->SetPosition(config->startRect->object()->position());
  TimeManager::Instance().StartCoroutine(ItemFlyAnimation(config->tragetRect, config->complete));
}

Routine ItemFlyEffectPanel::ItemFlyAnimation(Ref<UiRect> targetRect,
                                             std::function<void()> onComplete) {
  const Ref<Object> icon = itemIcon->object();
  tween::Scale(icon, Vec3(1), kRiseSeconds, Ease::OutBack).RealTime();
  tween::MoveLocal(itemRect, itemRect->localPosition() + kUp * kRiseHeight, kRiseSeconds,
                   Ease::InOutQuart)
      .RealTime();
  co_await RealSeconds(kRiseSeconds);

  // The target's position is read here, after the rise, and is not followed if the target moves
  // later.
  tween::Move(itemRect, targetRect->object()->position(), kFlightSeconds, Ease::InOutQuart)
      .RealTime();
  tween::Scale(icon, Vec3(kArrivalScale), kFlightSeconds, Ease::InOutQuart).RealTime();
  // The tweens are not awaited themselves, so each wait has to match their length. The callback
  // comes 0.5 + 1.7 = 2.2 seconds after the start.
  co_await RealSeconds(kFlightSeconds);

  if (onComplete) onComplete();
  itemRect->SetActive(false);
  UIManager::Instance().CloseUIPanel(UIPanelType::ItemFlyEffect);
}

}  // namespace lumora
