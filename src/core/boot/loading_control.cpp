/*
 * Drives the loading screen from its first frame to its fade. InitLoading prepares the picture and
 * must run before the bar fills, because it finds the canvas group that OutLoading fades.
 * AddStatePercent moves the bar, and at 100 it settles the consent screen and starts the fade.
 * FinishLoading runs when that fade ends, and may open the daily reward window.
 */
#include "core/boot/loading_control.h"

#include "core/net_time.h"
#include "core/time_util.h"
#include "core/ui/ui_manager.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/app_version.h"
#include "services/consent/gdpr_control.h"
#include "services/localization/localized_resources_manager.h"

namespace lumora {
namespace {

constexpr int kFull = 100;
constexpr float kFadeOutSeconds = 0.3f;
constexpr float kTipFadeSeconds = 2;

// Once a day, and only when there is a reward to claim.
void OfferDailyReward() {
  auto& player = Player();
  if (!player.FinishTutorialLevel) return;
  if (player._dailyReward._state != SaveGame::DailyReward::State::_ACTIVE) return;
  const int today = TimeUtil::DayCode(NetTime::Now());
  // The comparison is <= rather than ==, so a clock that has gone back a day does not bring the
  // offer up again.
  if (today <= player.QeustRecordDay) return;
  player.QeustRecordDay = today;
  UIManager::Instance().OpenWindow(UIWindowType::DailyTask);
}

}  // namespace

LUMORA_COMPONENT(LoadingControl);

void LoadingControl::Describe(Fields& f) {
  f("_loadingLogo", _loadingLogo)("_imgScreen", _imgScreen)("_spriteScreen", _spriteScreen);
  f("_imgProcess", _imgProcess)("_txtVersion", _txtVersion)("_tipBox", _tipBox)("_strTip", _strTip);
}

void LoadingControl::Awake() {
  // A second copy, such as one made by loading the scene again, removes itself, so Instance keeps
  // pointing at the first.
  if (Instance) return Destroy(object());
  Instance = this;
  KeepAlive(object());
}

void LoadingControl::InitLoading() {
  _canvasGroup = _loadingLogo->Get<CanvasGroup>();
  _loadingComplete = false;
  _percentLoading = 0;
  _imgProcess->fillAmount = 0;
  _txtVersion->text = fmt::format("V.{}", AppVersion());
  _imgScreen->sprite = _spriteScreen.at(Random::Range(0, int(_spriteScreen.size())));
}

void LoadingControl::AddStatePercent(int target) {
  // Equal targets are dropped too, so a second call with 100 cannot start the fade twice.
  if (_percentTarget >= target) return;
  _percentLoading = _percentTarget = target;
  // The cast keeps this from being an integer division: 30 gives 0.3, where 30 / 100 would give 0.
  _imgProcess->fillAmount = float(target) / kFull;
  // Only exactly 100 starts the way out, so the last step of loading has to pass that very value.
  if (target != kFull) return;

  if (Player().passedGDPR) {
    GDPRControl::instance->Hide();
  } else {
    // The consent screen gets the same picture and version text, so it can take over without a
    // visible change.
    GDPRControl::instance->PlayIn(_imgScreen->sprite, _txtVersion->text);
  }
  OutLoading();
  _percentLoading = kFull + 1;
}

void LoadingControl::OutLoading() {
  // The callback captures this, which holds because Awake keeps the object alive across scenes.
  tween::Fade(_canvasGroup, 0, kFadeOutSeconds).RealTime().OnComplete([this] { FinishLoading(); });
}

void LoadingControl::FinishLoading() {
  _loadingComplete = true;
  _loadingLogo->SetActive(false);
  Player()._showBeginning = true;
  OfferDailyReward();
}

void LoadingControl::UpdateTip() {
  const int index =
      Random::Range(0, GameDesign::Instance()._FileLumora_Overall._SheetTip.totalData);
  const std::string tip = LocalizedResourcesManager::Instance().GetLocalizedHintText(index);
  // A text that contains this marker is not shown. The label then keeps its former text, and the
  // box fades in all the same.
  if (tip.find("SPLASH_TXT_HINT") == tip.npos) _strTip->text = tip;
  _tipBox->object()->SetActive(true);
  tween::Fade(_tipBox, 1, kTipFadeSeconds).RealTime();
}

void LoadingControl::ShowFailure(std::string_view reason) {
  _strTip->text = fmt::format("游戏数据损坏，请重新安装。\n<size=30>{}</size>", reason);
  _tipBox->object()->SetActive(true);
  // Set directly instead of faded in, so the message can be read at once.
  _tipBox->alpha = 1;
}

}  // namespace lumora
