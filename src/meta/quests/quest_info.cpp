/*
 * Fills one row of the quest list from a saved quest and picks which of its tick and two buttons
 * are on show. It only reads the quest and keeps no hold on it, so Show has to be called again
 * once the quest's progress changes.
 */
#include "meta/quests/quest_info.h"

#include "core/ui/cool_down_button.h"
#include "engine/base/format.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "meta/quests/daily_task_manager.h"

namespace lumora {

LUMORA_COMPONENT(QuestInfo);

void QuestInfo::Describe(Fields& f) {
  f("_questInfoText", _questInfoText)("_questProgressText", _questProgressText);
  f("_questProgress", _questProgress)("_finishPic", _finishPic);
  f("_adBtn", _adBtn)("_toFinishBtn", _toFinishBtn);
}

void QuestInfo::Show(const SaveGame::QuestNew& quest, bool canChange) {
  const bool finished = quest.IsFinished();
  _questInfoText->text = DailyTaskManager::Describe(quest);
  _questProgressText->text =
      Format("{0}/{1}", quest._currentProgressNum, quest._currentProgressNeed);
  _questProgress->SetMaxValue(quest._currentProgressNeed);
  // A finished quest gets a full bar whatever its count says, while the text above still gives the
  // count as saved.
  _questProgress->SetValue(finished ? quest._currentProgressNeed : quest._currentProgressNum);
  _finishPic->object()->SetActive(finished);
  if (_adBtn) _adBtn->object()->SetActive(!finished && canChange);
  if (_toFinishBtn) _toFinishBtn->object()->SetActive(!finished);
}

}  // namespace lumora
