// The dancer tab's panes: skins, effects and trails in one, item upgrades in the other.
#include "collection/characters/new_dancer_window_component.h"
#include "core/ui/cool_down_button.h"
#include "data/config/config_const.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/analytics/report_manager.h"

namespace lumora {
namespace {

// Exactly one of the tag's two children is active afterwards.
void MarkTag(const CoolDownButton& tag, bool on) {
  tag.object()->At("on")->SetActive(on);
  tag.object()->At("off")->SetActive(!on);
}

}  // namespace

void NewDancerWindowComponent::InitPanes() {
  _UIAnimator = rootGameObject->Get<Animator>();
  _LeftOpenAnimator = At<Animator>("left_open");
  _SkillOpenBtn = At<CoolDownButton>("right");
  _LeftLookTagButton = At<CoolDownButton>("left_open/Button/lookButton");
  _LeftSkillTagButton = At<CoolDownButton>("left_open/Button/jinengButton");

  const Ref<Object> lists = At("left_open/look/Scroll_view");
  _LookTagEffectButton = lists->At<CoolDownButton>("Effect_button");
  _LookTagTraceButton = lists->At<CoolDownButton>("Trace_button");
  _EffectScrollContent = lists->At("EffectScrollView/Scroll_View/Viewport/Content");

  // Object names count from 1 and the arrays from 0, so skin 0 is found as btSkin_1.
  for (int i = 0; i < std::ssize(_ArraySkinBtnComponent); ++i) {
    const Ref<Object> skin = At(Format("left_open/look/skin/SkinPanel/btSkin_{0}", i + 1));
    _ArraySkinBtnComponent[i] = {skin->Get<CoolDownButton>(), skin->At("Selected"),
                                 skin->At<Image>("avatar")};
  }
  for (int i = 0; i < std::ssize(_ArrayLeftSmallIcon); ++i) {
    _ArrayLeftSmallIcon[i] = At<Image>(Format("left_close/layout/Image_{0}", i + 1));
  }
  for (int k = 0; k < ItemUpgrade::kItemCount; ++k) {
    _ArrayRightItemLevel[k] = At<Text>(Format("right/icon{0}/value", k + 1));
    // Appended in item order, because RegisterPaneListeners later finds item k's upgrade button at
    // position k.
    _ArraySkillLevelUpGroup.emplace_back(
        *At(Format("left_open/skill/Viewport/Content/Item{0}", k + 1)), k);
  }
}

void NewDancerWindowComponent::RegisterPaneListeners() {
  Listen(At<CoolDownButton>("left_close"), [this] { OnClickLookOpen(); });
  Listen(At<CoolDownButton>("left_open/rightline/arrow/close_Button"),
         [this] { OnClickLookClose(); });
  Listen(_SkillOpenBtn, [this] { OnClickSkillOpen(); });
  Listen(_LeftLookTagButton, [this] { OnClickLookTagButton(); });
  Listen(_LeftSkillTagButton, [this] { OnClickSkillTagButton(); });
  Listen(_LookTagEffectButton, [this] { OnClickLookTagEffectButton(); });
  Listen(_LookTagTraceButton, [this] { OnClickLookTagTraceButton(); });
  for (int i = 0; i < std::ssize(_ArraySkinBtnComponent); ++i) {
    // The index is captured by value, since the loop variable is gone by the time of a press.
    Listen(_ArraySkinBtnComponent[i].btn, [this, i] { OnClickSkinBtn(i); });
  }
  for (int k = 0; k < ItemUpgrade::kItemCount; ++k) {
    Listen(_ArraySkillLevelUpGroup[k].offer.upgradeButton, [this, k] { OnClickSkillLevelUp(k); });
  }
}

void NewDancerWindowComponent::OnClickLookOpen() {
  _UIAnimator->Play("look");
  TurnPaneTo(CurrentState::OpenLook);
}

void NewDancerWindowComponent::OnClickLookClose() {
  _UIAnimator->Play("close");
  // The redraw that follows then fills the small icons. The tag buttons keep their state, which
  // TurnPaneTo sets again at the next opening.
  currentState = CurrentState::Close;
}

// The strip stays in view beside an open pane, and then closes it.
void NewDancerWindowComponent::OnClickSkillOpen() {
  if (currentState != CurrentState::Close) return OnClickLookClose();
  _UIAnimator->Play("skill");
  TurnPaneTo(CurrentState::OpenSkill);
}

// Called with one of the two open panes. The tag of the pane being opened stops taking presses and
// the other one starts: for OpenLook, skill is false, so the look tag is disabled and the skill
// tag enabled. Nothing is drawn here; the redraw after the press reads currentState.
void NewDancerWindowComponent::TurnPaneTo(CurrentState pane) {
  const bool skill = pane == CurrentState::OpenSkill;
  _LeftOpenAnimator->SetBool("skill", skill);
  _LeftLookTagButton->interactable = skill;
  _LeftSkillTagButton->interactable = !skill;
  currentState = pane;
}

// Changes visibility and tags alone. currentState stays as it is, so RefreshShow goes on drawing
// the pane that TurnPaneTo chose.
void NewDancerWindowComponent::SwitchLeftTag(bool isLook) {
  MarkTag(*_LeftLookTagButton, isLook);
  MarkTag(*_LeftSkillTagButton, !isLook);
  At("left_open/look")->SetActive(isLook);
  At("left_open/skill")->SetActive(!isLook);
}

void NewDancerWindowComponent::RefreshItemLevels() {
  for (int k = 0; k < ItemUpgrade::kItemCount; ++k) {
    // The record's own level, without the levels that BonusLevels would add.
    _ArrayRightItemLevel[k]->text = FormatNumber(Selected().itemLevel[k]);
  }
}

void NewDancerWindowComponent::RefreshClosePart() {
  // The icons show the previewed look, locked or not.
  ShowPortrait(*_ArrayLeftSmallIcon[0], selectedCharIndex, selectedSkinIndex);
  ShowEffectIcon(*_ArrayLeftSmallIcon[1], EffectType::Effect, selectedEffectIndex);
  ShowEffectIcon(*_ArrayLeftSmallIcon[2], EffectType::Trace, selectedTraceIndex);
}

void NewDancerWindowComponent::RefreshLookPart() {
  RefreshSkinPanel();
  RefreshEffectAndTraceShow();
}

void NewDancerWindowComponent::RefreshSkinPanel() {
  for (int skin = 0; skin < std::ssize(_ArraySkinBtnComponent); ++skin) {
    const auto& [btn, selected, icon] = _ArraySkinBtnComponent[skin];
    // A skin that the character lacks keeps its button in place, but without a portrait and not
    // open to presses.
    const bool exists = HasSkin(selectedCharIndex, skin);
    btn->interactable = exists;
    icon->object()->SetActive(exists);
    if (exists) ShowPortrait(*icon, selectedCharIndex, skin);
    selected->SetActive(skin == selectedSkinIndex);
  }
}

// A locked skin is only previewed.
void NewDancerWindowComponent::OnClickSkinBtn(int index) {
  selectedSkinIndex = index;
  if (IsSkinOwned(selectedCharIndex, index)) Selected().indexSkin = index;
}

void NewDancerWindowComponent::SwitchEffectTag(bool isEffect) {
  // Only the choice and the tags change here. The list itself is rebuilt by a later RefreshShow,
  // and only while the look pane is open.
  currentSelectEffectType = isEffect ? EffectType::Effect : EffectType::Trace;
  MarkTag(*_LookTagEffectButton, isEffect);
  MarkTag(*_LookTagTraceButton, !isEffect);
}

void NewDancerWindowComponent::RefreshEffectAndTraceShow() {
  const auto& file = GameDesign::Instance()._Fileeffect;
  const bool effects = currentSelectEffectType == EffectType::Effect;
  const int count = effects ? file._Sheeteffect.totalData : file._Sheettrack.totalData;
  const auto onClick = [this, effects](int index) {
    effects ? OnClickEffectItem(index) : OnClickTraceItem(index);
  };
  // The rows are built anew at each redraw of this pane, so the old ones must go first or the list
  // would keep growing.
  ListCell::Clear(*_EffectScrollContent);
  for (int row = 0; row < count; ++row) {
    const EffectItem cell(_EffectScrollContent, row, currentSelectEffectType, onClick);
    cell.SetSelecter(effects ? selectedEffectIndex : selectedTraceIndex);
  }
}

void NewDancerWindowComponent::OnClickEffectItem(int index) {
  PutOn(index, CheckEffectUnLock(index), selectedEffectIndex, Selected().effectId);
}

void NewDancerWindowComponent::OnClickTraceItem(int index) {
  PutOn(index, CheckTraceUnLock(index), selectedTraceIndex, Selected().traceId);
}

// A second press takes it off. Putting one on is only a preview unless all of the outfit is owned.
void NewDancerWindowComponent::PutOn(int index, bool unlocked, int& previewed, int& worn) {
  // With 3 previewed, a press on 3 gives -1 and a press on 5 gives 5.
  previewed = index == previewed ? -1 : index;
  const bool wearable =
      unlocked && Selected().IsOwned() && IsSkinOwned(selectedCharIndex, selectedSkinIndex);
  // Taking off is stored whatever the player owns. Putting on is stored only when wearable, so
  // with 3 worn a locked 5 changes the preview and leaves 3 in the record.
  if (previewed == -1 || wearable) worn = previewed;
  // List cells are not hooked through Listen, so the redraw has to be asked for here.
  RefreshShow();
}

void NewDancerWindowComponent::RefreshSkillPart() {
  for (const SkillLevelUpGroup& row : _ArraySkillLevelUpGroup) row.Show(selectedCharIndex);
}

void NewDancerWindowComponent::OnClickSkillLevelUp(int index) {
  // A refused upgrade changes nothing, so there is nothing to report.
  if (!ItemUpgrade::TryUpgrade(selectedCharIndex, index)) return;
  // Read after the upgrade, so it is the new level: going from 3 to 4 reports 3 and 4.
  const int level = Selected().itemLevel[index];
  ReportManager::Instance().SkillUpgrade(
      GameDesign::Instance()._FileLumora_Character._SheetCharacter[selectedCharIndex].name,
      ConfigConst::ItemDescInfo::name[index], level - 1, level);
}

}  // namespace lumora
