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
    _ArraySkillLevelUpGroup.emplace_back(
        *At(Format("left_open/skill/Viewport/Content/Item{0}", k + 1)), k);
  }
}

void NewDancerWindowComponent::RegisterPaneListeners() {
  using enum CurrentState;
  Listen(At<CoolDownButton>("left_close"), [this] { OpenPane(OpenLook); });
  Listen(At<CoolDownButton>("left_open/rightline/arrow/close_Button"), [this] { ClosePane(); });
  Listen(_SkillOpenBtn, [this] { currentState == Close ? OpenPane(OpenSkill) : ClosePane(); });
  Listen(_LeftLookTagButton, [this] { TurnPaneTo(OpenLook); });
  Listen(_LeftSkillTagButton, [this] { TurnPaneTo(OpenSkill); });
  Listen(_LookTagEffectButton, [this] { SwitchEffectTag(EffectType::Effect); });
  Listen(_LookTagTraceButton, [this] { SwitchEffectTag(EffectType::Trace); });
  for (int i = 0; i < std::ssize(_ArraySkinBtnComponent); ++i) {
    Listen(_ArraySkinBtnComponent[i].btn, [this, i] { OnClickSkinBtn(i); });
  }
  for (int k = 0; k < ItemUpgrade::kItemCount; ++k) {
    Listen(_ArraySkillLevelUpGroup[k].offer.upgradeButton, [this, k] { OnClickSkillLevelUp(k); });
  }
}

void NewDancerWindowComponent::OpenPane(CurrentState pane) {
  _UIAnimator->Play(pane == CurrentState::OpenSkill ? "skill" : "look");
  TurnPaneTo(pane);
}

void NewDancerWindowComponent::TurnPaneTo(CurrentState pane) {
  const bool skill = pane == CurrentState::OpenSkill;
  _LeftOpenAnimator->SetBool("skill", skill);
  _LeftLookTagButton->interactable = skill;
  _LeftSkillTagButton->interactable = !skill;
  currentState = pane;
}

void NewDancerWindowComponent::ClosePane() {
  _UIAnimator->Play("close");
  currentState = CurrentState::Close;
}

void NewDancerWindowComponent::SwitchLeftTag(bool isLook) {
  MarkTag(*_LeftLookTagButton, isLook);
  MarkTag(*_LeftSkillTagButton, !isLook);
  At("left_open/look")->SetActive(isLook);
  At("left_open/skill")->SetActive(!isLook);
}

void NewDancerWindowComponent::RefreshItemLevels() {
  for (int k = 0; k < ItemUpgrade::kItemCount; ++k) {
    _ArrayRightItemLevel[k]->text = FormatNumber(Selected().itemLevel[k]);
  }
}

void NewDancerWindowComponent::RefreshClosePart() {
  ShowPortrait(*_ArrayLeftSmallIcon[0], selectedCharIndex, selectedSkinIndex);
  ShowEffectIcon(*_ArrayLeftSmallIcon[1], EffectType::Effect, selectedEffectIndex);
  ShowEffectIcon(*_ArrayLeftSmallIcon[2], EffectType::Trace, selectedTraceIndex);
}

void NewDancerWindowComponent::RefreshSkinPanel() {
  for (int skin = 0; skin < std::ssize(_ArraySkinBtnComponent); ++skin) {
    const auto& [btn, selected, icon] = _ArraySkinBtnComponent[skin];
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

void NewDancerWindowComponent::SwitchEffectTag(EffectType type) {
  currentSelectEffectType = type;
  MarkTag(*_LookTagEffectButton, type == EffectType::Effect);
  MarkTag(*_LookTagTraceButton, type == EffectType::Trace);
}

void NewDancerWindowComponent::RefreshEffectAndTraceShow() {
  const auto& file = GameDesign::Instance()._Fileeffect;
  const bool effects = currentSelectEffectType == EffectType::Effect;
  const int count = effects ? file._Sheeteffect.totalData : file._Sheettrack.totalData;
  ListCell::Clear(*_EffectScrollContent);
  for (int row = 0; row < count; ++row) {
    const EffectItem cell(_EffectScrollContent, row, currentSelectEffectType,
                          [this](int index) { OnClickEffectItem(index); });
    cell.SetSelecter(effects ? selectedEffectIndex : selectedTraceIndex);
  }
}

// A second press takes it off. Putting one on is only a preview unless all of the outfit is owned.
void NewDancerWindowComponent::OnClickEffectItem(int index) {
  const bool effects = currentSelectEffectType == EffectType::Effect;
  int& previewed = effects ? selectedEffectIndex : selectedTraceIndex;
  int& worn = effects ? Selected().effectId : Selected().traceId;
  previewed = index == previewed ? -1 : index;
  const bool wearable = IsEffectUnlocked(currentSelectEffectType, previewed) &&
                        Selected().IsOwned() && IsSkinOwned(selectedCharIndex, selectedSkinIndex);
  if (previewed == -1 || wearable) worn = previewed;
  RefreshShow();
}

void NewDancerWindowComponent::RefreshSkillPart() {
  for (const SkillLevelUpGroup& row : _ArraySkillLevelUpGroup) row.Show(selectedCharIndex);
}

void NewDancerWindowComponent::OnClickSkillLevelUp(int index) {
  if (!ItemUpgrade::TryUpgrade(selectedCharIndex, index)) return;
  const int level = Selected().itemLevel[index];
  ReportManager::Instance().SkillUpgrade(
      GameDesign::Instance()._FileLumora_Character._SheetCharacter[selectedCharIndex].name,
      ConfigConst::ItemDescInfo::name[index], level - 1, level);
}

}  // namespace lumora
