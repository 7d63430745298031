// The HUD's three boost buttons. They keep no state: the stock is in the save, and whether a boost
// runs is on the blackboard.
#include "core/data_center.h"
#include "core/event_center.h"
#include "core/game_libs.h"
#include "core/ui/cool_down_button.h"
#include "core/ui/dialog/ui_panel_dialog.h"
#include "core/ui/ui_manager.h"
#include "data/save/daily_quests.h"
#include "data/save/player_record.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "runner/main_character.h"
#include "screens/hud/ui_window_in_game.h"
#include "screens/tutorial/tutorial_manager.h"
#include "services/analytics/report_manager.h"
#include "track/segments/segment_manager.h"

namespace lumora {

using Record = SaveGame::DataSaveDetailNew;

// Ties one boost to its save fields, its blackboard flag, its start method and its lesson through
// member pointers, so that the clicking, offering and counting below are written once for the
// three. The buttons and the dialog's callbacks keep pointers or references to a kind, so a kind
// has to outlive them.
struct UIWindowInGame::BoostKind {
  int Count() const { return (Player().*count)(); }
  bool IsOn() const { return (DataCenter::Instance().*isOn)(); }
  // A kind without a lesson counts as learnt, which is why the coin magnet needs no tutorial
  // before its button shows.
  bool IsLearnt() const {
    return !lesson || TutorialManager::Instance().GetTutorialCompleteByType(*lesson);
  }
  // Goes through the current runner, so it may only be called while there is one.
  void Start() const { (*MainCharacter::_this.*start)(); }

  int (Record::*count)() const;
  void (Record::*setCount)(int);
  bool (DataCenter::*isOn)() const;
  void (MainCharacter::*start)();
  int tempProp;  // What the record's `isGetTempProp` holds while one of these is lent.
  UIPanelDialog::TypePromotion promotion;
  const char* reportName;
  std::optional<TUTORIAL_TYPE> lesson;
};

// Fills the three records that the other boost methods reach through `kind` and `button`, so it
// has to run before EnableNormal and RegisterBoostListeners.
void UIWindowInGame::FindBoostButtons() {
  using Promotion = UIPanelDialog::TypePromotion;
  // Static, because the buttons keep the addresses of these kinds after the function has returned.
  static constexpr BoostKind kTimeShift{.count = &Record::NumTimeShift,
                                        .setCount = &Record::SetNumTimeShift,
                                        .isOn = &DataCenter::IsTimeShiftOn,
                                        .start = &MainCharacter::StartSlow,
                                        .tempProp = 1,
                                        .promotion = Promotion::Slow,
                                        .reportName = "慢动作",
                                        .lesson = TUTORIAL_TYPE::UseTimeShift};
  static constexpr BoostKind kCoinMagnet{.count = &Record::NumActiveCoin,
                                         .setCount = &Record::SetNumActiveCoin,
                                         .isOn = &DataCenter::IsCoinMagnetOn,
                                         .start = &MainCharacter::StarCoinMagnet,
                                         .tempProp = 2,
                                         .promotion = Promotion::CoinMagnet,
                                         .reportName = "磁铁",
                                         .lesson = std::nullopt};
  static constexpr BoostKind kInvincible{.count = &Record::NumInvincible,
                                         .setCount = &Record::SetNumInvincible,
                                         .isOn = &DataCenter::IsInvincibleOn,
                                         .start = &MainCharacter::StartInvincible,
                                         .tempProp = 3,
                                         .promotion = Promotion::Invincible,
                                         .reportName = "无敌道具",
                                         .lesson = TUTORIAL_TYPE::UseInvincible};

  // The hand is looked up only for a kind with a lesson. For the others the reference stays empty,
  // so the hand must be switched through SetSafeActive and not directly.
  const auto find = [this](const BoostKind& kind, const char* name, const char* effect,
                           const char* number) {
    const Ref<Object> root = itemGroup_->At(name);
    return BoostButton{.kind = &kind,
                       .button = root->At<CoolDownButton>(""),
                       .rect = root->At<UiRect>(""),
                       .effect = root->At(effect),
                       .adsIcon = root->At("AdsIcon"),
                       .hand = kind.lesson ? root->At("Hand") : Ref<Object>(),
                       .number = root->At<Text>(number)};
  };
  // The buttons are not laid out alike: the magnet keeps its effect and its number at other paths,
  // hence the paths as arguments.
  timeShift_ = find(kTimeShift, "btTimeShift", "ScaleContent/effect", "ScaleContent/_bg/_number");
  coinMagnet_ = find(kCoinMagnet, "btActiveCoin", "ScaleContent/_bg/fx_effect_anjian",
                     "ScaleContent/_bg/_icon/_number");
  invincible_ =
      find(kInvincible, "btActiveInvincible", "ScaleContent/effect", "ScaleContent/_bg/_number");
}

// Puts the buttons in their state for the start of a run. One whose lesson is still open stays
// hidden until ShowButton or ShowLesson brings it up.
void UIWindowInGame::EnableNormal() {
  for (const BoostButton* boost : {&timeShift_, &coinMagnet_, &invincible_}) {
    ShowCount(*boost);
    boost->button->object()->SetActive(boost->kind->IsLearnt());
    boost->effect->SetActive(false);
  }
  // Has to follow the loop, which has just shown the magnet because it has no lesson to wait for.
  if (SegmentManager::_this->_isSpecialEvent) coinMagnet_.button->object()->SetActive(false);
  // EnableEndlessWindow switches this same object on, so in an endless run it has to come after
  // this call.
  At("Center/TrickShotTips")->SetActive(false);
}

// Needs the buttons found and `_WindowType` set, as the type decides whether the two lesson events
// are listened to.
void UIWindowInGame::RegisterBoostListeners() {
  using Self = UIWindowInGame;
  timeShift_.button->onClick.Add(this, &Self::OnClickTimeShiftItemBtn);
  coinMagnet_.button->onClick.Add(this, &Self::OnClickCoinMagnetItemBtn);
  invincible_.button->onClick.Add(this, &Self::OnClickInvincibleItemBtn);
  EventCenter::Register(EventTypes::CoinMagnet, this, &Self::OnChangeCoinMagnetState);
  EventCenter::Register(EventTypes::TimeShift, this, &Self::OnChangeTimeShiftState);
  EventCenter::Register(EventTypes::Invincible, this, &Self::OnChangeInvincibleState);
  EventCenter::Register(EventTypes::CoinMagnetItemNum, this, &Self::OnChangeCoinMagnetItemNum);
  EventCenter::Register(EventTypes::InvincibleItemNum, this, &Self::OnChangeInvincibleItemNum);
  EventCenter::Register(EventTypes::TimeShiftItemNum, this, &Self::OnChangeTimeShiftItemNum);

  if (_WindowType != INGAME_WINDOW_TYPE::LEVEL) return;
  // Asked once, at registration: a lesson already completed by now gets no listener at all.
  if (!invincible_.kind->IsLearnt()) {
    EventCenter::Register(EventTypes::TutorialShowInvincible, this,
                          &Self::OnTutorialShowInvincible);
  }
  if (!timeShift_.kind->IsLearnt()) {
    EventCenter::Register(EventTypes::TutorialShowTimeShift, this, &Self::OnTutorialShowTimeShift);
  }
}

// A lent boost goes before the player's own and leaves the stock alone. With a stock of 2 and a
// magnet lent (`isGetTempProp` is 2), a click on the magnet starts it and the stock stays 2;
// without the loan it falls to 1; with neither loan nor stock the dialog opens. While the boost is
// running, a click only hides the hand.
void UIWindowInGame::OnClickItemBtn(const BoostButton& boost) {
  const BoostKind& kind = *boost.kind;
  GameLibs::SetSafeActive(boost.hand, false);
  if (kind.IsOn()) return;

  const bool lent = Player().isGetTempProp == kind.tempProp;
  if (!lent && kind.Count() <= 0) return OfferItems(kind);
  // Comes after the offer, so a highlighted button keeps its effect when the click only opened the
  // dialog.
  boost.effect->SetActive(false);
  if (!lent) return UseItem(kind);
  SaveGame::DisableTempProp();
  kind.Start();
  // The lent path goes round UseItem, so it counts towards the daily quest here, and no item is
  // reported as spent.
  CheckDailyTaskUseProp();
}

// Pauses the run and leaves it to the dialog's callbacks to resume it. Confirm and cancel also use
// one item at once, while exit only resumes.
void UIWindowInGame::OfferItems(const BoostKind& kind) {
  MainCharacter::_this->PauseGame();
  UIPanelDialog::DialogConfig config;
  config.title = "获取道具";
  config.body = "需要更多道具吗？";
  config.typeDialog = UIPanelDialog::TypeDialog::AdOrBuy;
  config.typePromotion = kind.promotion;
  config.localDesc = "使用道具";
  // The dialog confirms after a video and cancels after a purchase; either has added the items.
  config.confirm = config.cancel = [&kind] {
    // A video may answer after the dialog was closed and the run paused anew.
    if (UIManager::Instance().IsPanelOpen(UIPanelType::InGamePause)) return;
    // Resumes before the item is used, so that the boost starts in a running game.
    MainCharacter::_this->ResumeGame();
    // Everything is asked again, because the answer comes later than the click: the run may be
    // over, the boost may be on already, or the stock may still be 0. In each case the stock is
    // left as it is.
    if (DataCenter::Instance().IsPlayGame() && !kind.IsOn() && kind.Count() > 0) UseItem(kind);
  };
  config.exit = [] { MainCharacter::_this->ResumeGame(); };
  UIPanelDialog::Open(config);
}

// Takes one from the stock without checking it, so callers make sure that Count() is above 0
// first.
void UIWindowInGame::UseItem(const BoostKind& kind) {
  kind.Start();
  (Player().*kind.setCount)(kind.Count() - 1);
  ReportManager::Instance().CostItem(kind.reportName, "游戏中使用", 1);
  CheckDailyTaskUseProp();
}

void UIWindowInGame::CheckDailyTaskUseProp() {
  AdvanceDailyQuests(SaveGame::QuestNew::QuestTypeNew::_Use_Prop);
}

// A count below zero is shown as 0. The ad icon goes with that 0, the same case in which a click
// without a loan leads to OfferItems: 3 gives "3" and no icon, -1 gives "0" and the icon.
void UIWindowInGame::ShowCount(const BoostButton& boost) {
  const int count = std::max(boost.kind->Count(), 0);
  boost.number->text = std::to_string(count);
  boost.adsIcon->SetActive(count == 0);
}

// The hand points only at a boost that is neither learnt nor running. The count is not refreshed
// here.
void UIWindowInGame::ShowButton(const BoostButton& boost) {
  boost.button->object()->SetActive(true);
  GameLibs::SetSafeActive(boost.hand, !boost.kind->IsLearnt() && !boost.kind->IsOn());
}

// The effect stays on until OnClickItemBtn uses the boost and turns it off.
void UIWindowInGame::ShowLesson(const BoostButton& boost) {
  ShowButton(boost);
  boost.effect->SetActive(true);
}

}  // namespace lumora
