/*
 * Fills the pop-up from the design rows of one work slot and passes the player's choice on.
 * OnEnable stores the two actions it was opened with and draws the current level, plus the next
 * one if there is any. The level-up button closes the pop-up and runs its action, while the employ
 * button hands the other action to the character list. The saved level is only read here.
 */
#include "meta/realms/ui_panel_cultivate_buildinig_detail.h"

#include "core/ui/ui_manager.h"
#include "data/config/config_util.h"
#include "data/design/economy_rows.h"
#include "data/save/player_record.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/realms/building_info.h"
#include "meta/realms/realm_guide.h"

namespace lumora {
namespace {

// In a description "x" stands for the yield and "y" for the hours.
std::string Describe(const design::BuildingRow& row) {
  // With a count of 5 and a time of 2, "x per y h" becomes "5 per 2 h". Each x and y is replaced,
  // even inside a word, so "extra" would turn into "e5tra".
  std::string text;
  for (const char letter : row.description) {
    if (letter == 'x' || letter == 'y') {
      text += std::to_string(letter == 'x' ? row.count : row.time);
    } else {
      text += letter;
    }
  }
  return text;
}

}  // namespace

LUMORA_SCREEN(UIPanelCultivateBuildinigDetail);

UIPanelCultivateBuildinigDetail::LevelDetail::LevelDetail(Ref<Object> root)
    : root(root),
      icon(root->At<Image>("icon")),
      number(root->At<Text>("Value")),
      level(root->At<Text>("LV")) {}

void UIPanelCultivateBuildinigDetail::LevelDetail::Show(int slot, int savedLevel, int count) const {
  icon->sprite = ConfigUtil::GetBuildingSprite(slot);
  number->text = std::to_string(count);
  // Saved levels count from 0 and shown ones from 1.
  level->text = fmt::format("LV{}", savedLevel + 1);
}

void UIPanelCultivateBuildinigDetail::OnInit() {
  btBack = At<CoolDownButton>("bg/Back");
  name = At<Text>("HouseName");
  description = At<Text>("HouseDescribe");
  btEmploy = At<CoolDownButton>("Layout/Employ");
  btLevelUp = At<CoolDownButton>("Layout/LevelUp");
  textStarCount = At<Text>("Layout/LevelUp/StarNeed");
  arrow = At("content/Arrow");
  now = LevelDetail(At("content/Now"));
  next = LevelDetail(At("content/Next"));
  btBack->onClick.Add(this, &UIPanelCultivateBuildinigDetail::Close);
  btEmploy->onClick.Add(this, &UIPanelCultivateBuildinigDetail::OnClickEmploy);
  btLevelUp->onClick.Add(this, &UIPanelCultivateBuildinigDetail::OnClickLevelUp);
}

void UIPanelCultivateBuildinigDetail::OnEnable(const UIParams& params) {
  UIPanel::OnEnable(params);
  // A missing action is stored as an empty function, which also replaces the one from the last
  // opening. The slot has no such fallback: value() fails without it.
  onWorkingAction = Param<std::function<void(int)>>(params, 1).value_or(nullptr);
  onUpgrateAction = Param<std::function<void()>>(params, 2).value_or(nullptr);
  const int slot = Param<int>(params).value();
  const design::BuildingRow* row = ConfigUtil::GetDesignBuildingInfo(slot);
  if (!row) return log::Error("building {} has no row for its level", slot);
  const int level = Player().cultivate.workingInfoList.at(slot).level;
  name->text = row->name;
  description->text = Describe(*row);
  now.Show(slot, level, row->count);

  const design::BuildingRow* nextRow = ConfigUtil::GetDesignBuildingInfoNext(slot);
  // The check of `nextRow` also protects its use below. If either condition fails, the button, the
  // arrow and the next column are all hidden.
  const bool canRise = level < CultivateComponent::BuildingInfo::kTopLevel && nextRow;
  btLevelUp->object()->SetActive(canRise);
  arrow->SetActive(canRise);
  next.SetActive(canRise);
  if (canRise) {
    textStarCount->text = std::to_string(row->upgrate_condition);
    // Takes the saved number too: at saved level 2 the columns read LV3 and LV4.
    next.Show(slot, level + 1, nextRow->count);
  }
  realm_guide::PointAt(TUTORIAL_TYPE::FirstPray, btEmploy);
}

void UIPanelCultivateBuildinigDetail::OnClickLevelUp() {
  Close();
  if (onUpgrateAction) onUpgrateAction();
}

void UIPanelCultivateBuildinigDetail::OnClickEmploy() {
  Close();
  // This pop-up never calls the action itself. The character list receives it and calls it with
  // the chosen index.
  UIManager::Instance().OpenUIPanel(UIPanelType::EmployDetail, {onWorkingAction});
}

void UIPanelCultivateBuildinigDetail::Close() {
  UIManager::Instance().CloseUIPanel(UIPanelType::CultivateBuildingDetail);
}

}  // namespace lumora
