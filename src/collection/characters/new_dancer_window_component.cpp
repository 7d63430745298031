/*
 * Runs a tab where the player previews a character with a skin, effect and trail, and then buys,
 * tries or deploys it. OnEnable takes the playing character's look as the selection, fills the
 * character list and hooks the buttons; OnDisable unhooks them. A hooked press goes through
 * Listen, which applies the change and then calls RefreshShow, so those handlers alter state and
 * leave the drawing to it. RefreshShow works from the selected fields, currentState and the
 * player's record, and it also settles what the main button will do when pressed.
 */
#include "collection/characters/new_dancer_window_component.h"

#include <algorithm>
#include <numeric>

#include "collection/characters/skin_sale.h"
#include "collection/hud_character_3d_model.h"
#include "core/event_center.h"
#include "core/ui/cool_down_button.h"
#include "core/ui/dialog/ui_panel_dialog.h"
#include "core/ui/ui_manager.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/ui/text.h"
#include "screens/tutorial/tutorial_manager.h"
#include "services/ads/video_offer.h"
#include "services/analytics/report_manager.h"

namespace lumora {
namespace {

const VideoOffer kTrialOffer{"解锁物品", "试用", 22};
constexpr int kTrialRuns = 3;

// The `type` column of the character sheet.
enum WayToObtain { kByShards, kByLevel, kByTreasureHunt, kByQuests };

// Row i here and entry i of listCharacterShop describe the same character, so one index serves
// both.
const design::Sheet<design::CharacterRow>& Characters() {
  return GameDesign::Instance()._FileLumora_Character._SheetCharacter;
}

}  // namespace

void NewDancerWindowComponent::OnInit() {
  const Ref<Object> model = At("Character/characterModel");
  modelPicture_ = model->At("CharacterModelTransparent");
  battleMark_ = model->At("BattleImage");
  _Name = model->At<Text>("strName");
  _BuyBtn = model->At<CoolDownButton>("BtnLayout/BuyBtn");
  _BuyBtnText = model->At<Text>("BtnLayout/BuyBtn/Text");
  skinPrice_ = model->At("BtnLayout/BuyBtn/skin_cost");
  _BuySkinCostValueText = skinPrice_->At<Text>("value");
  _TryBtn = model->At<CoolDownButton>("BtnLayout/TryBtn");
  _BuyCharacterWayText = model->At<Text>("BuyWayTipsText");
  _CharacterItemContent = At("CharacterScrollView/Scroll_View/Viewport/Content");
  InitPanes();
}

void NewDancerWindowComponent::OnEnable(const UIParams& params) {
  PreviewTab::OnEnable(params);
  // Comes first because the tutorial step below reads item levels through Selected().
  Select(SaveGame::_this->GetCharacterPlaying(), SaveGame::_this->GetSkinCharacterPlaying());
  currentState = CurrentState::Close;
  InitCharacterScrollView();
  ContinueTutorial();
  RegisterEventListener();
}

void NewDancerWindowComponent::OnDisable(const UIParams& params) {
  PreviewTab::OnDisable(params);
  UnRegisterEventListener();
}

// Returns the panes to closed and the look lists to effects, but keeps the selected character and
// look. currentState must be Close before RefreshShow, which picks the part to draw from it.
void NewDancerWindowComponent::InitIn() {
  currentState = CurrentState::Close;
  _UIAnimator->Restart("closed");
  _UIAnimator->Advance(0);
  SwitchEffectTag(true);
  RefreshShow();
}

void NewDancerWindowComponent::ContinueTutorial() {
  TutorialManager& tutorial = TutorialManager::Instance();
  const auto* step = tutorial.GetCurrentTutorial();
  if (step && step->type == TUTORIAL_TYPE::FirstGetReward) tutorial.EndTutorial();
  if (tutorial.GetTutorialCompleteByType(TUTORIAL_TYPE::FirstUpgrade)) return;
  RefreshItemLevels();  // The hint shows a copy of the strip, made now.
  tutorial.StartTutorial(TUTORIAL_TYPE::FirstUpgrade, _SkillOpenBtn->object(), _SkillOpenBtn);
}

// Every button of the tab changes something, and the tab is then redrawn.
void NewDancerWindowComponent::Listen(Ref<CoolDownButton> button, std::function<void()> change) {
  // Remembered so that UnRegisterEventListener can take the handler off again; otherwise the next
  // OnEnable would add a second one and a press would run the change twice.
  listenedTo_.push_back(button);
  button->onClick.Add(this, [this, change = std::move(change)] {
    change();
    RefreshShow();
  });
}

void NewDancerWindowComponent::RegisterEventListener() {
  Listen(_BuyBtn, [this] { OnClickBuyBtn(); });
  Listen(_TryBtn, [this] { OnClickTryBtn(); });
  RegisterPaneListeners();
  EventCenter::Register(EventTypes::NewCharacter, this, &NewDancerWindowComponent::RefreshShow);
}

void NewDancerWindowComponent::UnRegisterEventListener() {
  // The exchange empties listenedTo_ while the loop walks the old list, so the next registration
  // starts from nothing.
  for (CoolDownButton* button : std::exchange(listenedTo_, {})) button->onClick.RemoveAll(this);
  EventCenter::UnRegisterAll(this);
}

// The reference leads into the player's record, so writing through it changes the record itself.
SaveGame::CharacterShop& NewDancerWindowComponent::Selected() const {
  return Player().listCharacterShop.at(selectedCharIndex);
}

void NewDancerWindowComponent::Select(int character, int skin) {
  // Has to be set before Selected() is used below. Effect and trail come from the record, so a
  // preview that was not put on is lost here.
  selectedCharIndex = character;
  selectedSkinIndex = skin;
  selectedEffectIndex = Selected().effectId;
  selectedTraceIndex = Selected().traceId;
}

void NewDancerWindowComponent::InitCharacterScrollView() {
  std::vector<int> order(Characters().totalData);
  std::iota(order.begin(), order.end(), 0);
  // A higher state sorts to the front, and the stable sort keeps sheet order among equals: if
  // characters 1 and 3 have a higher state than 0 and 2, the list reads 1, 3, 0, 2.
  std::ranges::stable_sort(order, std::greater(),
                           [](int i) { return Player().listCharacterShop.at(i).state; });

  _ListCharacterItem.clear();
  ListCell::Clear(*_CharacterItemContent);
  ListCell::Rewind(*_CharacterItemContent);
  for (int character : order) {
    _ListCharacterItem.emplace_back(_CharacterItemContent, character,
                                    [this](int index) { OnClickCharacterItem(index); });
  }
}

void NewDancerWindowComponent::RefreshShow() {
  RefreshCharacter();
  ShowBuyAndTryButton();
  RefreshItemLevels();
  // Only the part named by currentState is drawn. A closed pane can be out of date until a handler
  // changes currentState and the redraw after it comes here.
  switch (currentState) {
    case CurrentState::Close:
      return RefreshClosePart();
    case CurrentState::OpenSkill:
      return RefreshSkillPart();
    case CurrentState::OpenLook:
      return RefreshLookPart();
  }
}

void NewDancerWindowComponent::RefreshCharacter() {
  HudCharacter3dModel::_this->InitModel(selectedCharIndex, selectedSkinIndex);
  HudCharacter3dModel::_this->AddEffectAndTrace(selectedEffectIndex, selectedTraceIndex);
  for (const CharacterItem& cell : _ListCharacterItem) {
    cell.SetSelecter(selectedCharIndex);
    cell.RefreshIcon();
  }
  _Name->text = Characters()[selectedCharIndex].name;
  battleMark_->SetActive(SaveGame::_this->GetCharacterPlaying() == selectedCharIndex);
}

void NewDancerWindowComponent::ShowBuyAndTryButton() {
  // All three are hidden first, and a branch below turns on what it needs. A character in play
  // with an owned skin matches no branch, so they stay hidden. A locked skin is tested before
  // deployment, so it gets the purchase button even when the character is not in play.
  _BuyBtn->object()->SetActive(false);
  _BuyCharacterWayText->object()->SetActive(false);
  skinPrice_->SetActive(false);
  if (!Selected().IsOwned()) {
    ShowWayToObtain();
  } else if (!IsSkinOwned(selectedCharIndex, selectedSkinIndex)) {
    ShowMainButton(LeftButtonFunctionType::BuySkin, "购买皮肤");
    ShowSkinPrice();
  } else if (SaveGame::_this->GetCharacterPlaying() != selectedCharIndex) {
    ShowMainButton(LeftButtonFunctionType::Go, "上阵");
  }

  // One missing part is enough for a trial: an owned character with an owned skin but a locked
  // trail still qualifies.
  const bool offerTrial = !OwnsSelection() && Player().tryAdTimeData.CanTryCharacter();
  _TryBtn->object()->SetActive(offerTrial);
  if (offerTrial) kTrialOffer.ReportButtonShown();
}

void NewDancerWindowComponent::ShowMainButton(LeftButtonFunctionType function, std::string label) {
  leftBtnFunc = function;
  _BuyBtnText->text = std::move(label);
  _BuyBtn->object()->SetActive(true);
}

void NewDancerWindowComponent::ShowSkinPrice() {
  const std::optional<int> price = SkinPrice(selectedCharIndex, selectedSkinIndex);
  // Skin 0 has no price, so the price stays hidden if the record lists the character as owned but
  // its base look as locked.
  if (!price) return log::Error("character {} is owned without its base look", selectedCharIndex);
  skinPrice_->SetActive(true);
  _BuySkinCostValueText->text = FormatNumber(*price);
}

void NewDancerWindowComponent::ShowWayToObtain() {
  const design::CharacterRow& row = Characters()[selectedCharIndex];
  // The cases below write straight into the label, which is shown after the switch. The shard case
  // and an unknown type return earlier and leave it hidden.
  std::string& note = _BuyCharacterWayText->text;
  switch (row.type) {
    case kByShards:
      return ShowMainButton(LeftButtonFunctionType::BuyCharacter, "购买碎片");
    case kByLevel:
      note = Format("完成第{0}关可获得", row.parameter);
      break;
    case kByTreasureHunt:
      note = "寻宝周赛中获得";
      break;
    case kByQuests:
      note = "完成任务获得";
      break;
    default:
      return log::Error("character {} has the unknown type {}", selectedCharIndex, row.type);
  }
  _BuyCharacterWayText->object()->SetActive(true);
}

bool NewDancerWindowComponent::OwnsSelection() const {
  return Selected().IsOwned() && IsSkinOwned(selectedCharIndex, selectedSkinIndex) &&
         CheckEffectUnLock(selectedEffectIndex) && CheckTraceUnLock(selectedTraceIndex);
}

void NewDancerWindowComponent::OnClickCharacterItem(int index) {
  Select(index, SaveGame::_this->GetSkinCharacterPlaying(index));
  // Picking a cell while a trial is active sets its leftTime to -1; an inactive trial is left
  // untouched.
  if (Player().tryData.IsActive()) Player().tryData.leftTime = -1;
  RefreshShow();
}

void NewDancerWindowComponent::OnClickBuyBtn() {
  switch (leftBtnFunc) {
    case LeftButtonFunctionType::BuyCharacter:
      return UIManager::Instance().OpenUIPanel(UIPanelType::BuyCharacter, {selectedCharIndex});
    case LeftButtonFunctionType::BuySkin:
      return BuySkin();
    case LeftButtonFunctionType::Go:
      // Deploys with the skin in the record, where OnClickSkinBtn and TryBuySkin store an owned
      // one.
      return SaveGame::_this->SetCharacterChoosing(selectedCharIndex, Selected().indexSkin);
    case LeftButtonFunctionType::None:
      return;
  }
}

void NewDancerWindowComponent::BuySkin() {
  if (!TryBuySkin(selectedCharIndex, selectedSkinIndex)) {
    return UIPanelDialog::Offer("星星不足", UIPanelDialog::TypePromotion::Star, "购买皮肤");
  }
  ReportManager::Instance().GetRole(
      Format("{0}第{1}个皮肤", Characters()[selectedCharIndex].name, selectedSkinIndex),
      "人物界面购买");
}

void NewDancerWindowComponent::OnClickTryBtn() {
  // Asked again because the button was shown at the last redraw, and the answer may have changed
  // since.
  if (!Player().tryAdTimeData.CanTryCharacter()) return;
  kTrialOffer.Accept({.onComplete = [this] {
    Player().tryData = {selectedCharIndex, selectedSkinIndex, selectedEffectIndex,
                        selectedTraceIndex, kTrialRuns};
    // The stage may be another screen's by now.
    if (rootGameObject->activeInHierarchy()) RefreshShow();
  }});
  Player().tryAdTimeData.WatchAd();
}

}  // namespace lumora
