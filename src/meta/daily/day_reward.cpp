/*
 * Runs one cell of the daily reward track: shows it in one of three looks and handles its two
 * buttons. The owner sets index and calls Show. A claim works on the track in the player's record
 * and not on the cell's own index.
 */
#include "meta/daily/day_reward.h"

#include "data/save/player_record.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/rewards/open_box.h"
#include "services/ads/video_offer.h"
#include "services/analytics/report_manager.h"

namespace lumora {
namespace {

constexpr int kDoublingScene = 10;
const VideoOffer kMakeUpOffer{"补签", "补签", 19};

}  // namespace

LUMORA_COMPONENT(DayReward);

void DayReward::Describe(Fields& f) {
  f("_icon", _icon)("_check", _check)("_dark", _dark)("_value", _value);
  f("_btClame", _btClame)("_btResign", _btResign);
}

void DayReward::Awake() {
  if (!_btClame) _btClame = object()->At<Button>("");
  // Reads index at the time of the click, because the owner may set it after Awake.
  _btClame->onClick.Add(this, [this] { OnButtonClame(index); });
  if (_btResign) _btResign->onClick.Add(this, &DayReward::OnButtonShowADResign);
}

void DayReward::Show(Look look) {
  _btClame->object()->SetActive(look == Look::Claimable);
  _icon->object()->SetActive(look != Look::Claimed);
  _dark->object()->SetActive(look == Look::Claimed);
  _check->object()->SetActive(look == Look::Claimed);
}

void DayReward::OnButtonClame(int day) {
  log::Info("<>==## Clame Daty: {}", day);
  SaveGame::DailyReward& track = Player()._dailyReward;
  // A track that is counting down or complete pays nothing, whatever the cell shows.
  if (track._state != SaveGame::DailyReward::State::_ACTIVE) return;
  OpenBox::GetDailyReward();
  ReportManager::Instance().boxType = "每日任务翻倍";
  ReportManager::Instance().boxRitScene = kDoublingScene;
  track.SetNextTimeReset();
  Show(Look::Claimed);
}

void DayReward::OnButtonShowADResign() {
  // Copies index when the offer is made, and moves the track only once the video is complete.
  kMakeUpOffer.Accept({.onComplete = [day = index] { Player()._dailyReward._day = day; }});
}

}  // namespace lumora
