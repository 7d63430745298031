/*
 * Carries a dialog from its record to the player's answer. Open hands a DialogConfig to the UI
 * manager, OnEnable hides the areas and stores the record, and PrepareArea shows the one area that
 * suits its kind. The buttons are bound once, in OnInit, and read the stored record when they are
 * clicked, so what they do changes with each Open. Answers mostly pass through CloseThen, which
 * closes the dialog before it runs a callback from the record.
 */
#include "core/ui/dialog/ui_panel_dialog.h"

#include "core/data_center.h"
#include "core/resources/res_manager.h"
#include "core/ui/cool_down_button.h"
#include "core/ui/ui_manager.h"
#include "data/design/game_design.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "runner/main_character.h"
#include "services/ads/video_offer.h"
#include "services/analytics/report_manager.h"
#include "services/notifications/notification_manager.h"
#include "track/roads/road_model.h"

namespace lumora {
namespace {

constexpr char kExitButton[] = "TopBG/ButtonExit";
constexpr const char* kAreas[] = {"Normal",      "DialogRating", "SellectRun",  "ShardCharacter",
                                  "BoostBuyNew", "ADOrBuy",      "GreatReward", "SkipRoad"};
constexpr float kRewardExitDelay = 10;
const VideoOffer kSkipRoadOffer{"复活", "跳过道路块", 25};

// Null for a kind that has no picture.
Asset<Sprite> PrizePicture(TypeReward type, int index) {
  using enum ResManager::AtlasType;
  using enum TypeReward;
  const auto load = ResManager::LoadSprite;
  const auto& effects = GameDesign::Instance()._Fileeffect;
  // Portrait names count from 1 while `index` counts from 0, so index 0 loads "M1_S1". The effect
  // and track cases use `index` unchanged, as a row of their sheet.
  const std::string portrait = fmt::format("M{}_S1", index + 1);
  switch (type) {
    case _Coin:
      return load(PROMOTION, "coin_yellow");
    case _Star:
      return load(PROMOTION, "star_yellow");
    case _Slow:
      return load(PROMOTION, "slomo");
    case _CoinMagnet:
      return load(PROMOTION, "coinmagnet");
    case _HeadStart:
      return load(PROMOTION, "headstart");
    case _DoubleScore:
      return load(PROMOTION, "scoredoubler");
    case _Invincible:
      return load(PROMOTION, "invincible");
    case _UnlockChar:
      return load(CHARACTER_SHOP, portrait);
    case _UnlockPet:
      return load(PET, portrait);
    case _Effect:
      return load(CHARACTER_EFFECT, effects._Sheeteffect[index].pic);
    case _Track:
      return load(CHARACTER_EFFECT, effects._Sheettrack[index].pic);
    default:
      return nullptr;
  }
}

}  // namespace

LUMORA_SCREEN(UIPanelDialog);

void UIPanelDialog::Open(DialogConfig config) {
  UIManager::Instance().OpenUIPanel(UIPanelType::Dialog, {std::move(config)});
}

void UIPanelDialog::Offer(std::string title, TypePromotion promotion, std::string localDesc) {
  Open({.title = std::move(title),
        .typeDialog = TypeDialog::AdOrBuy,
        .typePromotion = promotion,
        .localDesc = std::move(localDesc)});
}

// The leave path has to be taken before Open, which replaces the record it is built from. It
// serves as both confirm and exit, so either way out of the notice answers the displaced dialog. A
// second notice over the first picks up the same path again through the first one's exit. With no
// dialog open the path is empty, and the notice just closes.
void UIPanelDialog::Notice(std::string title, std::string body) {
  const auto shown = UIManager::Instance().GetUIPanelByType<UIPanelDialog>(UIPanelType::Dialog);
  const std::function<void()> leave = shown && shown->IsOpen() ? shown->LeavePath() : nullptr;
  Open({.title = std::move(title), .body = std::move(body), .confirm = leave, .exit = leave});
}

void UIPanelDialog::OnInit() {
  Bind(kExitButton, &UIPanelDialog::Exit);
  Bind("Normal/Button/ButtonYes", &UIPanelDialog::OnClickYes);
  Bind("Normal/Button/ButtonNo", &UIPanelDialog::Exit);
  Bind("DialogRating/buttonStar/star", &UIPanelDialog::Exit);
  // Only "star (4)" leads to the store page. The plain "star" and numbers 1 to 3 leave the dialog
  // as the exit button does.
  for (int star = 1; star <= 4; ++star) {
    Bind(fmt::format("DialogRating/buttonStar/star ({})", star),
         star == 4 ? &UIPanelDialog::GotoAppStoreRate : &UIPanelDialog::Exit);
  }
  Bind("GreatReward/ButtonYes", &UIPanelDialog::OnClickClameReward);
  Bind("SkipRoad/Button/ButtonYes", &UIPanelDialog::OnClickADSkipRoad);
  Bind("SkipRoad/Button/ButtonNo", &UIPanelDialog::Exit);
  Bind("ADOrBuy/Item_1/btBuy", &UIPanelDialog::OnClickBuyWithAd);
  Bind("ADOrBuy/Item_2/btBuy", &UIPanelDialog::OnClickBuyWithCoin);
  Bind("ShardCharacter/btnArrowLeft", &UIPanelDialog::OnClickBtnMinus);
  Bind("ShardCharacter/btnArrowRight", &UIPanelDialog::OnClickBtnAdd);
  Bind("ShardCharacter/btBuy", &UIPanelDialog::OnClickBuyShard);
  Bind("ShardCharacter/btBuyAll", &UIPanelDialog::OnClickBuyAllShard);
  Bind("SellectRun/HeadStart", &UIPanelDialog::OnClickBtnHeadStart);
  Bind("SellectRun/DoubleScore", &UIPanelDialog::OnClickBtnDoubleScore);
  Bind("SellectRun/ButtonRun", &UIPanelDialog::OnClickBtnRun);
}

void UIPanelDialog::Bind(std::string_view path, void (UIPanelDialog::*handler)()) {
  At<CoolDownButton>(path)->onClick.Add(this, handler);
}

void UIPanelDialog::SetText(std::string_view path, std::string text) const {
  At<Text>(path)->text = std::move(text);
}

// Runs for each Open, also when the dialog is already showing, so it first undoes what the last
// record left behind: the visible area, and the exit button that a reward hides.
void UIPanelDialog::OnEnable(const UIParams& params) {
  UIPanel::OnEnable(params);
  for (const char* area : kAreas) At(area)->SetActive(false);
  // A reward's fade may still be running. Left alone, it would go on changing the alpha of the
  // button that is restored here.
  exitButtonFade_.Kill();
  At(kExitButton)->SetActive(true);
  At<CanvasGroup>(kExitButton)->alpha = 1;

  std::optional<DialogConfig> given = Param<DialogConfig>(params);
  // Without a record the areas stay hidden, the old record is kept, and only the exit button can
  // be relied on to be showing.
  if (!given) return;
  config = std::move(*given);
  SetText("TopBG/Title", config.title);
  SetText("Normal/txtDescrip", config.body);
  PrepareArea();
}

void UIPanelDialog::PrepareArea() {
  switch (config.typeDialog) {
    case TypeDialog::Normal:
    case TypeDialog::Ask_Push_Notify:
      // Both kinds share the Normal area, so the No button is set each time: a push question hides
      // it whatever isActiveBtnNo says, and a normal dialog shows it only on request.
      At("Normal/Button/ButtonNo")
          ->SetActive(config.typeDialog == TypeDialog::Normal && config.isActiveBtnNo);
      return At("Normal")->SetActive(true);
    case TypeDialog::Ratting:
      return At("DialogRating")->SetActive(true);
    case TypeDialog::Sellect_Run:
      return PrepareRunBoosts();
    case TypeDialog::ShardCharacter:
      return PrepareShards();
    case TypeDialog::AdOrBuy:
      return PrepareOffer(config.typePromotion.value_or(TypePromotion::Coin));
    case TypeDialog::Reward:
      return PrepareReward(config.typeReward.value_or(TypeReward::_Coin));
    case TypeDialog::SkipRoad:
      At("SkipRoad")->SetActive(true);
      return kSkipRoadOffer.ReportButtonShown();
  }
}

// Copies the callbacks into the result instead of reading `config` later, so the path still works
// after another Open has replaced the record. Cancel runs after exit, and only for SkipRoad; other
// kinds drop it here, because for them it belongs to a purchase.
std::function<void()> UIPanelDialog::LeavePath() const {
  return [exit = config.exit,
          cancel = config.typeDialog == TypeDialog::SkipRoad ? config.cancel : nullptr] {
    if (exit) exit();
    if (cancel) cancel();
  };
}

void UIPanelDialog::Close() {
  UIManager& screens = UIManager::Instance();
  // The check makes a second call harmless, as when a finished video has already closed the dialog
  // before CloseThen runs.
  if (screens.IsPanelOpen(UIPanelType::Dialog)) screens.CloseUIPanel(UIPanelType::Dialog);
}

// The action is a copy, because it may open the dialog again and so replace the record.
void UIPanelDialog::CloseThen(std::function<void()> action) {
  // Closing comes before the action, so that a dialog opened by the action stays on the screen.
  Close();
  UIManager::Instance().Back();
  if (action) action();
}

void UIPanelDialog::OnClickYes() {
  config.typeDialog == TypeDialog::Ask_Push_Notify ? OnConfirmPushNotify() : Confirm();
}

void UIPanelDialog::OnConfirmPushNotify() {
  NotificationManager::Instance().AskPushNotification();
  CloseThen({});
}

void UIPanelDialog::GotoAppStoreRate() {
  CloseThen({});
  const std::string page = platform().settings->String("storePageUrl");
  if (!page.empty()) platform().device->OpenWebPage(page);
}

void UIPanelDialog::PrepareReward(TypeReward type) {
  At("GreatReward")->SetActive(true);
  charIndex = config.charIndex.value_or(charIndex);
  if (Asset<Sprite> picture = PrizePicture(type, charIndex)) {
    At<Image>("GreatReward/Image")->sprite = std::move(picture);
  }
  ReportManager::Instance().AdButtonShow("解锁物品", "神秘大奖获取");

  const Ref<CanvasGroup> exitButton = At<CanvasGroup>(kExitButton);
  exitButton->object()->SetActive(false);
  exitButton->alpha = 0;
  // The fade doubles as the timer: the button's object stays inactive until it completes, 10
  // seconds of real time later, and only then can be tapped. OnEnable kills the fade when the
  // dialog is opened again.
  exitButtonFade_ =
      tween::Fade(exitButton, 1, kRewardExitDelay).RealTime().OnComplete([exitButton] {
        exitButton->object()->SetActive(true);
      });
}

void UIPanelDialog::OnClickClameReward() {
  if (const auto confirm = config.confirm) confirm();
  Close();
}

void UIPanelDialog::OnClickADSkipRoad() {
  // The skip itself depends on onComplete, while confirm is handed to onClose. Neither callback
  // holds the dialog: Close and CloseThen are static, and confirm is copied now because the record
  // may have been replaced by the time the video ends.
  const auto skip = [] {
    // There may be no current road, in which case only the flag is set.
    if (RoadModel* road = MainCharacter::_this->CurrentRoad) ++road->_levelSegment;
    DataCenter::Instance().IsEnableSkipRoad = true;
    Close();
  };
  kSkipRoadOffer.Accept(
      {.onComplete = skip, .onClose = [confirm = config.confirm] { CloseThen(confirm); }});
}

}  // namespace lumora
