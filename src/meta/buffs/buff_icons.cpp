/*
 * Shows each icon while its buff's saved end time lies ahead of NetTime::Now(), and switches its
 * animator on for the last stretch. Bind must come first. ConfigBuff is then meant to be called
 * over and over: it keeps no timer and works everything out from the clock.
 */
#include "meta/buffs/buff_icons.h"

#include "core/net_time.h"
#include "data/save/player_record.h"
#include "engine/animation/animator.h"

namespace lumora {
namespace {

using Record = SaveGame::DataSaveDetailNew;

constexpr double kBlinkSeconds = 30;
// Paired by index with the icons given to Bind.
constexpr std::array kEndTimes{&Record::_scoreBoostEndTime,     &Record::_bossDamageEndTime,
                               &Record::_equipmentLevelEndTime, &Record::_fullLabourEndTime,
                               &Record::_coinBoostEndTime,      &Record::_randomEquipment};

}  // namespace

void BuffIcons::Bind(const std::array<Ref<Object>, kCount>& icons) {
  icons_ = icons;
  for (int i = 0; i < kCount; ++i) blinks_[i] = icons[i]->At<Animator>("");
}

void BuffIcons::ConfigBuff() {
  const DateTime now = NetTime::Now();
  for (int i = 0; i < kCount; ++i) {
    const double secondsLeft = (Player().*kEndTimes[i] - now).TotalSeconds();
    const bool running = secondsLeft > 0;
    // Blinking stops only with the buff, and is held at its start so that the icon comes back
    // whole.
    if (!running && blinks_[i]->enabled()) {
      // The animator is disabled further down, so the enabled() test lets this run once as a buff
      // ends.
      blinks_[i]->Restart(blinks_[i]->state().name);
      blinks_[i]->Advance(0);
    }
    icons_[i]->SetActive(running);
    // With 25 seconds left the animator goes on, and at 0 it goes off. At 30 or more it is left as
    // it was.
    if (secondsLeft < kBlinkSeconds) blinks_[i]->SetEnabled(running);
  }
}

void BuffIcons::SetAllImageDisable() {
  for (const auto& icon : icons_) icon->SetActive(false);
}

void BuffIcons::SetAllImageAble() {
  for (const auto& icon : icons_) icon->SetActive(true);
}

}  // namespace lumora
