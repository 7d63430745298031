/*
 * Shows, refreshes and fades out the relic quest notice. SetAppearRelicUnlock fills it and fades
 * it in; Update then rewrites the remaining amount while the canvas object is active, and
 * SetRunOutRelicUnlock starts the routine that fades it and switches it off. The quest's index is
 * read from MainCharacter, so that must exist before the notice is asked for.
 */
#include "collection/relics/hud_relic_unlock_process.h"

#include <cmath>

#include "collection/relics/relic_hud_object.h"
#include "core/game_mode.h"
#include "core/ui/widgets/slide.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/base/format.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "runner/main_character.h"
#include "screens/tutorial/tutorial_manager.h"
#include "services/localization/localized_resources_manager.h"

namespace lumora {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

LUMORA_COMPONENT(HudRelicUnlockProcess);

void HudRelicUnlockProcess::Describe(Fields& f) {
  f("_canvasRelicUnlockStatus", _canvasRelicUnlockStatus)("_iconRelicUnlock", _iconRelicUnlock);
  f("_relicUnlockFill", _relicUnlockFill)("_relicUnlockInfo", _relicUnlockInfo);
}

bool HudRelicUnlockProcess::SetAppearRelicUnlock() {
  const int relic = MainCharacter::_this->_indexRelicQuest;
  // The test for -1 has to come first, since the index is used for the lookup at the end.
  if (relic == -1 || TutorialManager::Instance().IsInTutorialState() || InLevelMode() ||
      Player()._listRelic.at(relic)._state != SaveGame::Relic::StateRelic::Relic_Lock) {
    return false;
  }
  // A fade-out still waiting would switch the canvas object off under the new notice.
  leaving_.Stop();
  _canvasRelicUnlockStatus->object()->SetActive(true);
  _canvasRelicUnlockStatus->alpha = 0;
  _iconRelicUnlock->sprite = RelicHudObject::_this->_listRelic().at(relic)._iconGray;
  _iconRelicUnlock->SetNativeSize();
  _relicUnlockFill->fillAmount = SaveGame::_this->GetPercentRelicQuest(relic);
  ShowRemaining();
  Refade(_canvasRelicUnlockStatus, 1, kFadeSeconds);
  return true;
}

void HudRelicUnlockProcess::SetRunOutRelicUnlock() {
  if (!object()->activeInHierarchy()) return;
  leaving_.Stop();
  leaving_ = StartRoutine(RunOutRelicUnlock());
}

bool HudRelicUnlockProcess::isStatusActive() const {
  return _canvasRelicUnlockStatus->object()->activeInHierarchy();
}

void HudRelicUnlockProcess::Update() {
  if (isStatusActive()) ShowRemaining();
}

void HudRelicUnlockProcess::ShowRemaining() {
  const int index = MainCharacter::_this->_indexRelicQuest;
  if (index < 0 || index >= std::ssize(Player()._listRelic)) return;
  const SaveGame::Relic& relic = Player()._listRelic[index];
  const int target = GameDesign::Instance()._FileLumora_Relic._SheetRelics[index].value;
  // Rounds up and stops at zero: 7.4 of 10 leaves 2.6, shown as 3, and 10.5 of 10 shows 0.
  const double remaining = std::max(0.0, std::ceil(target - relic.CurrentValue()));
  const auto& strings = LocalizedResourcesManager::Instance();
  _relicUnlockInfo->text = Format(strings.GetRelicQuest(index), remaining,
                                  strings.GetCharacterName(relic._characterUse));
}

Routine HudRelicUnlockProcess::RunOutRelicUnlock() {
  // Fade and wait both run on real time and for the same span, so the object goes off just as
  // alpha reaches 0, even if game time stands still.
  Refade(_canvasRelicUnlockStatus, 0, kFadeSeconds, Ease::InOutQuad).RealTime();
  co_await RealSeconds(kFadeSeconds);
  _canvasRelicUnlockStatus->object()->SetActive(false);
}

}  // namespace lumora
