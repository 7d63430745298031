/*
 * Plays the game turn by turn, choosing each move from the screen and the save. `PlayUntil`
 * repeats `TakeTurn` until the goal holds; a turn deals with pop-ups first, then with a guide, and
 * only then acts by the window that is open. `NextInRealm` links running and building: while it
 * names a control, the level screens lead back to the hub, and otherwise they lead on to the next
 * level.
 */
#include "support/new_player_test.h"

#include "core/game_manager_conrol.h"
#include "data/config/config_const.h"
#include "data/config/config_util.h"
#include "drive/autopilot/autopilot.h"
#include "engine/ui/canvas_walk.h"
#include "meta/realms/realm_cost.h"
#include "screens/tutorial/tutorial_manager.h"

namespace lumora {
namespace {

using enum TUTORIAL_TYPE;
using Realm = SaveGame::CultivateBuildProgressInfo;

constexpr double kTurnSeconds = 0.5;
constexpr double kStaminaRestSeconds = 3600;

const Realm& Home() { return SaveGame::_this->GetCultivateItem(Player().CurrentCultivateTheme()); }

bool CanPay(int costRow) {
  const auto cost = ConfigUtil::GetCurrentThemeCutivateConditionType(costRow);
  if (cost.type == "coin") return Player().currentCoin() >= cost.count;
  // Any type other than coin and star is paid from the total of rate stars.
  return (cost.type == "star" ? Player()._star() : Player().RateStarTotalNum()) >= cost.count;
}

// The control that a lesson's hand is drawn on.
std::string PointedAt(std::string_view hand) {
  for (const ui::Shown& item : ui::CollectShown()) {
    if (item.object->name == hand) return item.object->parent()->Path();
  }
  return "";
}

}  // namespace

// Works in the order the realm demands: clean, build each step, light up, move on. An empty answer
// means that the player should go and run, either to earn the cost or because nothing is left to
// do here.
std::string NewPlayerTest::NextInRealm() {
  const auto ifPaid = [](int costRow, std::string path) { return CanPay(costRow) ? path : ""; };
  if (!Home().cleanFinished) return ifPaid(kCleanCostRow, "ButtonClean");
  // Until the guide has spoken of building, a newcomer keeps running.
  if (!TutorialManager::Instance().GetTutorialCompleteByType(BuildGuide)) return "";
  const auto& built = Home().unlockProgress;
  if (const int step = std::ranges::find(built, false) - built.begin(); step < Realm::kSteps) {
    // Buttons belong to groups of steps, and the group is the number of finishing steps already
    // passed. If the finishing steps were 1 and 3, step 2 would have one below it and use
    // BuildItem1.
    const auto group =
        std::ranges::count_if(Realm::kFinishingSteps, [&](int k) { return k < step; });
    return ifPaid(CostRowOfStep(step), fmt::format("BuildItem{}/Button", group));
  }
  if (Home().unlockedAll != Realm::kLit) return ifPaid(kLightUpCostRow, "ButtonUnlockAll");
  return Player().CurrentCultivateTheme() != ConfigConst::ThemeOrder.back() ? "Transmit/Transmit"
                                                                            : "";
}

bool NewPlayerTest::IsShown(TUTORIAL_TYPE step) {
  const auto* shown = TutorialManager::Instance().GetCurrentTutorial();
  return shown && shown->type == step;
}

bool NewPlayerTest::IsDone(TUTORIAL_TYPE step) {
  return TutorialManager::Instance().GetTutorialCompleteByType(step);
}

std::vector<int> NewPlayerTest::GuidesSeen() const {
  std::vector<int> steps;
  for (const Json& data : Events("gt_guide")) steps.push_back(data["guide_id"].AsInt());
  return steps;
}

void NewPlayerTest::PlayUntil(const std::function<bool()>& goal, double seconds) {
  // The goal is tested before the limit, so one reached by the last turn still counts. A turn adds
  // at most 10 s, however far it moves the clock: an hour's rest uses up 10 of the default 600.
  for (double played = 0; !goal();) {
    if (played > seconds) {
      throw Fault(fmt::format("the player is stuck after the guides {}: {}",
                              fmt::join(GuidesSeen(), " "), State().Dump()));
    }
    const double began = Time::realNow();
    TakeTurn();
    played += std::min(Time::realNow() - began, 10.0);  // A rest for stamina is not play.
  }
}

void NewPlayerTest::PlayUntilShown(TUTORIAL_TYPE step, double seconds) {
  PlayUntil([step] { return IsShown(step); }, seconds);
}

void NewPlayerTest::PlayUntilDone(TUTORIAL_TYPE step, double seconds) {
  PlayUntil([step] { return IsDone(step); }, seconds);
}

// The order of the paths is their priority, as the search stops at the first tap that works. A
// failed tap is no error here, unlike in `Do`, and empty paths are skipped, so callers can pass on
// an empty answer from `NextInRealm`.
bool NewPlayerTest::TapAny(std::initializer_list<std::string> paths) {
  return std::ranges::any_of(paths, [this](const std::string& path) {
    return !path.empty() && driver->Execute("tap " + path)["ok"].AsBool();
  });
}

void NewPlayerTest::TakeTurn() {
  if (AnswerPopUp() || FollowGuide()) return Wait(kTurnSeconds);
  const std::string window = Window();
  const bool homeCalls = !NextInRealm().empty();
  // Returns without the wait below, because `Run` spends the turn's time itself.
  if (window == "InGame") return Run();
  if (window == "Main") {
    ActInHub();
  } else if (window == "LevelBaseMenu") {
    // Levels count from 0 but their buttons from 1: with 4 as the stored maximum, next is 5 and
    // the button is Level_6. The cap keeps to the last level once all are done.
    const int next =
        std::min(Player()._current_max_level_mode_lvl + 1, SaveGame::GetMaxLevel() - 1);
    TapAny({homeCalls ? "Back" : fmt::format("Level_{}", next + 1)});
  } else if (window == "LevelComplete" || window == "LevelFail") {
    homeCalls ? TapAny({"GoToMainMenuBtn"})
              : TapAny({"NextLevelBtn", "ThisLevelBtn", "GoToMainMenuBtn"});
  } else if (window == "LevelRelive") {
    TapAny({"topHud/Button"});
  } else if (window == "World") {
    MoveHomeBy(1);
  } else {
    TapAny({"Menu(Clone)/Run"});
  }
  Wait(kTurnSeconds);
}

bool NewPlayerTest::AnswerPopUp() {
  if (HasPanel("Dialog")) {
    const bool tired = Player().LabourNum() < GameManagerConrol::kLevelStaminaCost;
    if (TapAny({"TopBG/ButtonExit"}) && tired) driver->Skip(kStaminaRestSeconds);
    // The turn is taken even if nothing could be tapped, so the caller waits and tries again.
    return true;
  }
  if (!HasPanel("OpenBox")) return false;
  TapAny({"BtOpenChest", "BtNoThanks", "BtAddReward"});
  return true;
}

// Presses what is highlighted, and reads a text to its end unless the run goes on beneath it.
bool NewPlayerTest::FollowGuide() {
  if (!HasPanel("TutorialHint") || Window() == "InGame") return false;
  const Json ui = Do("ui");
  for (const Json& item : ui["items"].items()) {
    const std::string path = item["path"].AsString();
    const bool isCopy = path.find("UIPanelTutorial") != path.npos && !path.ends_with("BGimg");
    if (isCopy && item["tappable"].AsBool()) return TapAny({path});
  }
  // With nothing to press but a text on show, this claims the turn, and the caller just waits.
  return Shows("FishText");
}

// The autopilot answers the steering lessons itself, so it is kept waiting until each has appeared.
void NewPlayerTest::Run() {
  const bool canSteer = IsDone(MoveLeft) && IsDone(MoveRight);
  if (!canSteer && Player()._current_level_mode_lvl == 0 && Time::scale() > 0) {
    return Wait(kTurnSeconds);
  }
  // These two lessons stop time until their control is used, so the tap goes to whatever the hand
  // is drawn on.
  if (Time::scale() == 0 && (IsShown(UseInvincible) || IsShown(UseTimeShift))) {
    TapAny({PointedAt("Hand")});
  }
  const double began = Time::realNow();
  Autopilot autopilot(*driver);
  autopilot.collects = goesForPickups;
  autopilot.Play(kTurnSeconds);
  // If the autopilot returns without moving the clock, this wait does so; otherwise `PlayUntil`
  // would add nothing to its count and could loop forever.
  if (Time::realNow() == began) Wait(kTurnSeconds);
}

void NewPlayerTest::ActInHub() {
  // A relaunch can leave the first prayer, or the visit that follows it, without its guide.
  if (!IsDone(FirstCollectReward) && TapAny({"Layout/Employ", "BuildingInfo0/collect",
                                             "BuildingInfo0/quickFinish", "BuildingInfo0/open"})) {
    return;
  }
  if (HasPanel("EmployDetail")) {
    Tap("EmployCharacter(Clone)");
    if (!HasPanel("TutorialHint")) TapAny({"Choose"});
  } else if (IsDone(FirstGetReward) && !IsDone(FirstUpgrade)) {
    TapAny({"Dancer"});
  } else {
    // Building comes before running: the level button is tried only if there is no realm control
    // to press or it cannot be tapped.
    TapAny({NextInRealm(), "levelmode"});
  }
}

void NewPlayerTest::MoveHomeBy(int realms) {
  Wait(1);
  // Drags across half the screen. At a width of 720, going on moves from 540 to 180, and going
  // back from 180 to 540.
  const int from = options.width * (realms > 0 ? 3 : 1) / 4, middle = options.height / 2;
  for (int card = 0; card < std::abs(realms); ++card) {
    Do(fmt::format("drag {} {} {} {} 0.4", from, middle, options.width - from, middle));
    Wait(1);
  }
  TapAny({"btGo", "GoBackNew"});
}

}  // namespace lumora
