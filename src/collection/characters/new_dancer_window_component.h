// The dancers tab: choosing, buying, trying and deploying a character. Its two panes, for looks and
// for item levels, are in new_dancer_window_component_panes.cpp.
#pragma once

#include <array>
#include <vector>

#include "collection/characters/character_cells.h"
#include "collection/characters/skill_level_up_group.h"
#include "collection/preview_tab.h"
#include "data/save/save_game.h"

namespace lumora {

class Animator;

// The selected fields describe the preview and may name things the player does not own. Selected()
// gives the record of the previewed character, where the worn look and the item levels are kept.
// Handlers copy from the preview to the record only under their own conditions.
class NewDancerWindowComponent : public PreviewTab {
 public:
  // What a press of the main button does. None is the value until a redraw first shows that
  // button.
  enum class LeftButtonFunctionType { None, BuyCharacter, BuySkin, Go };
  // Which part RefreshShow draws: the small icons of the closed view, the item rows, or the looks.
  enum class CurrentState { Close, OpenSkill, OpenLook };
  using EffectType = lumora::EffectType;

  void OnInit() override;
  void OnEnable(const UIParams& params) override;
  void OnDisable(const UIParams& params) override;

  // Whenever the window turns to this tab.
  void InitIn();
  // The one redraw, after any change.
  void RefreshShow();
  // Shows a pane directly, as the pane's animator otherwise does.
  void SwitchLeftTag(bool isLook);

 private:
  // InitPanes fills this by position and RefreshSkinPanel unpacks it the same way, so the order of
  // the members matters.
  struct SkinBtnComponent {
    Ref<CoolDownButton> btn;
    Ref<Object> selected;
    Ref<Image> icon;
  };

  SaveGame::CharacterShop& Selected() const;
  void Select(int character, int skin);
  void Listen(Ref<CoolDownButton> button, std::function<void()> change);
  void RegisterEventListener();
  void UnRegisterEventListener();
  void ContinueTutorial();

  void InitCharacterScrollView();
  void RefreshCharacter();
  void ShowBuyAndTryButton();
  void ShowMainButton(LeftButtonFunctionType function, std::string label);
  void ShowSkinPrice();
  void ShowWayToObtain();
  bool OwnsSelection() const;
  void OnClickCharacterItem(int index);
  void OnClickBuyBtn();
  void BuySkin();
  void OnClickTryBtn();

  void InitPanes();
  void RegisterPaneListeners();
  void OnClickLookOpen();
  void OnClickLookClose();
  void OnClickSkillOpen();
  void OnClickLookTagButton() { TurnPaneTo(CurrentState::OpenLook); }
  void OnClickSkillTagButton() { TurnPaneTo(CurrentState::OpenSkill); }
  void TurnPaneTo(CurrentState pane);
  void RefreshItemLevels();
  void RefreshClosePart();
  void RefreshLookPart();
  void RefreshSkinPanel();
  void RefreshEffectAndTraceShow();
  void RefreshSkillPart();
  void SwitchEffectTag(bool isEffect);
  void OnClickLookTagEffectButton() { SwitchEffectTag(true); }
  void OnClickLookTagTraceButton() { SwitchEffectTag(false); }
  void OnClickSkinBtn(int index);
  // Neither check takes a character, so PutOn and OwnsSelection test the ownership of character
  // and skin separately.
  static bool CheckEffectUnLock(int index) { return IsEffectUnlocked(EffectType::Effect, index); }
  static bool CheckTraceUnLock(int index) { return IsEffectUnlocked(EffectType::Trace, index); }
  void OnClickEffectItem(int index);
  void OnClickTraceItem(int index);
  void PutOn(int index, bool unlocked, int& previewed, int& worn);
  void OnClickSkillLevelUp(int index);

  Ref<Object> battleMark_, skinPrice_, _CharacterItemContent, _EffectScrollContent;
  Ref<Text> _Name, _BuyBtnText, _BuySkinCostValueText, _BuyCharacterWayText;
  Ref<CoolDownButton> _BuyBtn, _TryBtn;
  // In the sorted order of the list, so position 0 need not be character 0.
  std::vector<CharacterItem> _ListCharacterItem;
  // Buttons that carry a handler of this tab, until UnRegisterEventListener empties the list.
  std::vector<Ref<CoolDownButton>> listenedTo_;

  Ref<Animator> _UIAnimator, _LeftOpenAnimator;
  Ref<CoolDownButton> _SkillOpenBtn, _LeftLookTagButton, _LeftSkillTagButton;
  Ref<CoolDownButton> _LookTagEffectButton, _LookTagTraceButton;
  std::array<SkinBtnComponent, 3> _ArraySkinBtnComponent;
  std::array<Ref<Image>, 3> _ArrayLeftSmallIcon;  // Skin, effect, trail.
  std::array<Ref<Text>, ItemUpgrade::kItemCount> _ArrayRightItemLevel;
  // Position k is item k; InitPanes appends the rows in that order and must run once.
  std::vector<SkillLevelUpGroup> _ArraySkillLevelUpGroup;

  // What the stage shows, whether the player owns it or not.
  int selectedCharIndex = 0;
  // 0 is the base look.
  int selectedSkinIndex = 0;
  // -1 means that no effect is chosen; PutOn sets it when the chosen one is pressed again.
  int selectedEffectIndex = -1;
  int selectedTraceIndex = -1;
  LeftButtonFunctionType leftBtnFunc = LeftButtonFunctionType::None;
  EffectType currentSelectEffectType = EffectType::Effect;
  CurrentState currentState = CurrentState::Close;
};

}  // namespace lumora
