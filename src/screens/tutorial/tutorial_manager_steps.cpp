// The table of steps, and which of them the player has behind them.
#include "data/save/player_record.h"
#include "screens/tutorial/tutorial_manager.h"

namespace lumora {
namespace {

using enum TUTORIAL_TYPE;
using Ends = TutorialManager::COMPLETE_TYPE;

// Each flag has a bit of its own, so a row joins them with | and Init takes them apart with &.
// FlyMove has kDims | kSlows = 3, which sets needBlackBg and needSlow and leaves isShowInfo false.
// A new flag needs the next free bit, 8.
constexpr int kDims = 1, kSlows = 2, kShowsBox = 4;

// Rows are filled by position. One that stops after two values, such as FirstPray, has no flags,
// an empty text and the Top place, and one that names a place has to write its flags and text
// first.
struct StepRow {
  TUTORIAL_TYPE type;
  Ends ends;
  int flags = 0;
  const char* text = "";
  TutorialInfoPos place = TutorialInfoPos::Top;
};

// The type is the key in tutorialDic, so a second row with the same type would replace the first
// in Init. What a step waits for is a separate choice: BuildGuide ends on BuildFirstTemple, and
// many rows share SimpleTutorial.
constexpr StepRow kSteps[] = {
    // The lessons of a run.
    {MoveRight, Ends::MoveRight, 0, "按住不动，向右移动"},
    {MoveLeft, Ends::MoveLeft, 0, "按住不动，向左移动"},
    {Jump, Ends::SimpleTutorial, 0, "站上黄圈，会自动跳跃。成功跳跃会张开翅膀"},
    {FlyMove, Ends::Move, kDims | kSlows, "在空中可以随时<color=red>左右滑动</color>调节位置。"},
    {Sensitivity, Ends::None, 0, "后续可以在设置中调整滑动灵敏度哦。"},
    {TutorialLevelComplete, Ends::None, 0, "你已经学会了所有的操作，开始你的挑战之旅吧！"},
    {GetBigCoin, Ends::None, 0, "每关都有三颗幸运币，全部集齐即可<color=red>获得奖励</color>"},
    {UseInvincible, Ends::UseInvincible, kSlows, "使用无敌道具穿越障碍", TutorialInfoPos::Middle},
    {UseTimeShift, Ends::UseTimeShift, 0, "点击道具进入慢动作", TutorialInfoPos::Middle},

    // From the first temple to endless mode.
    {BuildGuide, Ends::BuildFirstTemple, kShowsBox, "每个秘境都有两个神庙，我们先修复小的神庙吧！"},
    {BuildFirstTemple, Ends::BuildFirstTemple, kShowsBox,
     "恭喜你刚刚成功修复了雪花神庙，在这里祈祷可以获得稀有的秘境结晶。"},
    {FirstPray, Ends::FirstPray},
    {FirstChooseEmploy, Ends::FirstChooseEmploy, kShowsBox,
     "祈祷需要派遣闲置的舞者，为了感谢你帮我重建神庙，先送你一个新舞者吧。",
     TutorialInfoPos::Bottom},
    {FirstEmploy, Ends::FirstEmploy},
    {FirstQuickFinish, Ends::FirstQuickFinish, kShowsBox, "祈祷需要时间，这一次就帮你免费加速啦。"},
    {FirstCollectReward, Ends::FirstCollectReward},
    {FirstGetReward, Ends::FirstGetReward, kShowsBox,
     "这是雪花结晶，是天空之神散落的神力，可以增加舞者的力量。去提升一下试试吧。"},
    {FirstUpgrade, Ends::FirstUpgrade},
    {FirstShowEndless, Ends::SimpleTutorial, kShowsBox,
     "秘境结晶散布在天空之境各处，会随机产生在关卡中，你也可以在无尽模式中收集。"},

    // On to the second realm.
    {FirstEnterJungle, Ends::SimpleTutorial, kShowsBox, "欢迎来到丛林秘境，这里也是一片狼藉呢。"},
    {ThemeChangeInfo, Ends::SimpleTutorial, kShowsBox,
     "对了，每恢复一个秘境，无尽模式里就能多体验一个地图，并获得对应的秘境结晶。接下来就拜托你啦"
     "！"},
    {FirstBuildGate, Ends::SimpleTutorial, kShowsBox,
     "多亏了你，雪山秘境恢复成了灾难前的样子。传送门已经打开，我们去下一个秘境吧。"},

    // The story that follows the opening.
    {GiveCoin, Ends::SimpleTutorial, kDims | kShowsBox, "呜，有人吗——救命啊——"},
    {Clean, Ends::Clean, kShowsBox, "谁能帮我搬开这些石头，拜托了。"},
    {GetOut, Ends::SimpleTutorial, kDims | kShowsBox,
     "我终于出来了，谢谢你！\n这里原本是供奉天空之神的神庙，里面的神力庇护着整个天空之境。"},
    {TempleInfo, Ends::SimpleTutorial, kDims | kShowsBox,
     "可是一场巨大的陨石雨毁坏了神庙，这里的一切都失去了庇护。可以请你帮我重建神庙吗？"},
    {LevelBase, Ends::Levelbase, kShowsBox, "在天空之境，只要奔跑就能获得重建的金币，去试试吧！"},

    // The first boss.
    {BossInsBegin, Ends::UnskipedTutorial, kShowsBox,
     "天空之境有很多舞者，有些人执念太深，便化成了幻影，对来者发起挑战。"},
    {BossInsEnd, Ends::UnskipedTutorial, kShowsBox,
     "只有通过挑战才能继续前进。我们小心前进，注意落石"},

    // The way back from the levels to the realm.
    {BackLevelWindow, Ends::BackLevelWindow, kShowsBox,
     "看起来你已经有足够的金币啦，我们快去修复神庙吧。"},
    {BackMenu, Ends::BackMenu, kShowsBox, "点这里就能回到建造界面。"},
};

}  // namespace

void TutorialManager::Init() {
  for (const StepRow& row : kSteps) {
    // Assigning replaces the whole entry, its isComplete included. The casts turn a masked bit of
    // 2 or 4 into a plain true, which braces would otherwise refuse as a narrowing.
    tutorialDic[row.type] = {.type = row.type,
                             .content = row.text,
                             .needBlackBg = bool(row.flags & kDims),
                             .needSlow = bool(row.flags & kSlows),
                             .completeType = row.ends,
                             .isShowInfo = bool(row.flags & kShowsBox),
                             .infoPos = row.place};
  }
  // Has to follow the loop, which has just reset the entries that this call marks from the save.
  CheckTutorialComplete();
}

// Saved types without a row are passed over, and rows without a saved record keep the value they
// have. If a type is saved twice, the later record wins.
void TutorialManager::CheckTutorialComplete() {
  for (const auto& saved : Player().tutorialCompleteData) {
    if (tutorialDic.contains(saved.type)) tutorialDic.at(saved.type).isComplete = saved.isComplete;
  }
}

bool TutorialManager::GetTutorialCompleteByType(TUTORIAL_TYPE type) const {
  return tutorialDic.contains(type) && tutorialDic.at(type).isComplete;
}

// Not the plain opposite of GetTutorialCompleteByType: for a type without a row both answer false,
// so an unknown step is neither done nor due.
bool TutorialManager::IsDue(TUTORIAL_TYPE type) const {
  return tutorialDic.contains(type) && !tutorialDic.at(type).isComplete;
}

// Changes the table and the player's record together; otherwise the next CheckTutorialComplete
// would bring the old value back. It adds no record, so a type that the save does not list changes
// in the table alone.
void TutorialManager::SetTutorialCompleteForceByType(TUTORIAL_TYPE type, bool value) {
  if (tutorialDic.contains(type)) tutorialDic.at(type).isComplete = value;
  for (auto& saved : Player().tutorialCompleteData) {
    if (saved.type == type) saved.isComplete = value;
  }
}

// Sensitivity keeps its state although its row stands between two of these. FinishTutorialLevel is
// not touched either, so IsInTutorialState answers the same before and after.
void TutorialManager::ResetTutorialLevel() {
  for (const TUTORIAL_TYPE type : {MoveRight, MoveLeft, Jump, FlyMove, TutorialLevelComplete}) {
    SetTutorialCompleteForceByType(type, false);
  }
}

bool TutorialManager::IsInTutorialState() const { return !Player().FinishTutorialLevel; }

}  // namespace lumora
