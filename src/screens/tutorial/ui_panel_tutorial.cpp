/*
 * Shows one tutorial step over another screen and passes the player's tap on to whoever opened it.
 * The static methods pack their arguments by position, and OnEnable unpacks them, filling in
 * defaults for those left out. After that OnUpdate compares the control's visibility with the
 * frame's: a change rebuilds or removes the copy through ShowHighlight, and while the control
 * shows, FollowTarget keeps frame, copy and hand on it. A tap on the copy ends in OnClickCopy,
 * which forgets the control before it runs the stored action. btnTarget and hidTarget_ belong
 * together, as they tell ReleaseTarget which control to switch on again.
 */
#include "screens/tutorial/ui_panel_tutorial.h"

#include "core/ui/cool_down_button.h"
#include "core/ui/ui_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_space.h"
#include "screens/tutorial/tutorial_manager.h"

namespace lumora {
namespace {

constexpr float kTypingSeconds = 1;
constexpr float kDimAlpha = 0.5f;
constexpr float kInfoHeights[] = {1700, 1000, 400};  // By InfoPos, on the reference screen.
constexpr float kPulseDelay = 0.6f;
constexpr int kCopySortingOrder = 1000;
// The hand reaches up to a control's lower edge, or down if the screen leaves it no room below.
constexpr Vec2 kHandRoom{90, 170};
constexpr Vec2 kFingerSpot{0.76f, 0.14f}, kFingerSpotFromAbove{0.6f, 0.96f};

// The controls whose copies make an entrance of their own.
struct Entrance {
  std::string_view control, state;
  bool hidesControl;
};
// Matched against the control's object name in AnimateCopy, so renaming one of these objects loses
// its entrance. The states have to exist in the Resize controller.
constexpr Entrance kEntrances[] = {{"Dancer", "CharIconResize", false},
                                   {"GoToMainMenuBtn", "BackLevelUIResize", true},
                                   {"Back", "BackMainUIResize", true}};

Vec3 PointOn(const Object& object, Vec2 fraction) {
  return object.TransformPoint({UiRect::Of(object).At(fraction), 0});
}

Vec3 MiddleOf(const Object& object) { return PointOn(object, Vec2(0.5f)); }

}  // namespace

LUMORA_SCREEN(UIPanelTutorial);

// Leaves out the last four arguments, so OnEnable shows the box at the top, with no control and no
// action.
void UIPanelTutorial::ShowTutorial(std::string content, bool isTransparent) {
  UIManager::Instance().OpenUIPanel(UIPanelType::TutorialHint, {content, isTransparent});
}

// The order in the braces is the contract with OnEnable, which reads these as parameters 0 to 5.
void UIPanelTutorial::ShowTargetTutorial(std::string content, bool isTransparent, bool isShowInfo,
                                         InfoPos infoPos, Ref<Object> obj,
                                         std::function<void()> _click) {
  UIManager::Instance().OpenUIPanel(UIPanelType::TutorialHint,
                                    {content, isTransparent, isShowInfo, infoPos, obj, _click});
}

void UIPanelTutorial::FindAllObjects() {
  _background = At<Image>("BGimg");
  // The skip button sits on the same object as the dim, so a transparent step, which switches that
  // object off, cannot be skipped by a tap.
  _btnSkip = At<CoolDownButton>("BGimg");
  _info = At("Background");
  _tutorialText = At<Text>("Background/FishText");
  _highLight = At<UiRect>("Target");
  hand_ = At("Hand");
  _btnSkip->onClick.Add(this, &UIPanelTutorial::OnClickBtnSkip);
}

void UIPanelTutorial::OnClickBtnSkip() { TutorialManager::Instance().CheckSkip(); }

void UIPanelTutorial::OnEnable(const UIParams& params) {
  UIPanel::OnEnable(params);
  if (const auto content = Param<std::string>(params, 0)) TypeIn(*content);
  const bool transparent = Param<bool>(params, 1).value_or(false);
  _background->object()->SetActive(!transparent);
  _background->color.a = transparent ? 0 : kDimAlpha;
  showsInfo_ = Param<bool>(params, 2).value_or(true);
  const InfoPos place = Param<InfoPos>(params, 3).value_or(InfoPos::Top);
  // The heights are scaled to the real screen: an entry of 1000 becomes 1200 on a screen 1.2 times
  // as tall as the reference.
  const float stretch = ui::ScreenSize().y / ui::kReferenceSize.y;
  _info->At<UiRect>("")->SetAnchoredY(kInfoHeights[int(place)] * stretch);

  // Comes before btnTarget is overwritten, because the panel can be opened for the next step
  // without being closed; a control hidden for the last step could no longer be found afterwards.
  ReleaseTarget();
  btnTarget = Param<Ref<Object>>(params, 4).value_or(nullptr);
  click_ = Param<std::function<void()>>(params, 5).value_or(nullptr);
  // Last, since it reads showsInfo_, btnTarget and click_.
  ShowHighlight(IsTargetShown());
}

void UIPanelTutorial::OnDisable(const UIParams&) {
  DestoryTarget();
  ReleaseTarget();
  UIPanel::OnDisable({});
}

// A step that ends without its copy being pressed must not leave the screen without that control.
void UIPanelTutorial::ReleaseTarget() {
  // After a press OnClickCopy has already emptied btnTarget, so nothing is switched on here; the
  // exchange still clears the flag for the next step.
  if (std::exchange(hidTarget_, false) && btnTarget) btnTarget->SetActive(true);
  btnTarget = {};
}

void UIPanelTutorial::TypeIn(std::string content) {
  // Typing left over from the last text would go on writing to revealed and disturb the new one.
  tween::Kill(_tutorialText);
  _tutorialText->text = std::move(content);
  _tutorialText->revealed = 0;
  const auto reveal = [text = _tutorialText](float share) { text->revealed = share; };
  // The share runs from 0 to 1 in the same time for long and short texts. Real time keeps it going
  // at that pace while a step slows the game.
  tween::Value(_tutorialText, 0, 1, kTypingSeconds, reveal).RealTime();
}

// A step whose control is hidden steps aside until it shows: the player must be able to go on.
void UIPanelTutorial::OnUpdate() {
  const bool shown = IsTargetShown();
  if (shown != _highLight->object()->activeSelf()) ShowHighlight(shown);
  if (shown) FollowTarget();
}

bool UIPanelTutorial::IsTargetShown() const {
  // A control that the panel has hidden itself is inactive by definition, so its parent is asked
  // instead. Otherwise the next OnUpdate would take the control for gone and remove the copy.
  return btnTarget && (hidTarget_ ? btnTarget->parent() : btnTarget)->activeInHierarchy();
}

void UIPanelTutorial::ShowHighlight(bool shown) {
  DestoryTarget();
  // A step without a control shows its box although `shown` is false; one whose control is hidden
  // for now does not.
  _info->SetActive(showsInfo_ && (shown || !btnTarget));
  _highLight->object()->SetActive(shown);
  hand_->SetActive(shown);
  if (!shown) return;
  CopyTarget();
  FollowTarget();
}

void UIPanelTutorial::CopyTarget() {
  targetObj = Instantiate(btnTarget, MiddleOf(*btnTarget), btnTarget->rotation(), rootGameObject);
  // The control may be inactive when it is copied again, after its parent was hidden and came
  // back, and the copy would inherit that.
  targetObj->SetActive(true);
  // The control may take its size from a parent that the copy does not have.
  UiRect& rect = *targetObj->GetOrAdd<UiRect>();
  // With both anchors on one point the size no longer stretches with the parent, and the centred
  // pivot lets FollowTarget place the copy by its middle.
  rect.SetAnchors({Vec2(0.5f), Vec2(0.5f)});
  rect.SetPivot(Vec2(0.5f));
  rect.SetSize(UiRect::Of(*btnTarget).size());
  // The copy was added after the hand and would cover it.
  hand_->SetAsLastSibling();
  AnimateCopy();
  CheckResetOrder();
  copyButton_ = targetObj->GetInChildren<CoolDownButton>();
  if (copyButton_ && click_) copyButton_->onClick.Add(this, &UIPanelTutorial::OnClickCopy);
}

void UIPanelTutorial::AnimateCopy() {
  const Ref<Animator> animator = targetObj->Add<Animator>();
  // Keeps the copy moving at normal speed in steps that slow the game.
  animator->realTime = true;
  animator->SetController(RequireAsset<AnimatorController>("Animations/Tutorial/Resize"));
  CallAfterReal(animator, kPulseDelay, [animator] { animator->SetBool("PlayResize", true); });

  const auto entrance = std::ranges::find(kEntrances, btnTarget->name, &Entrance::control);
  if (entrance == std::end(kEntrances)) return;
  animator->Play(entrance->state);
  // Remembered so that ReleaseTarget can undo it and IsTargetShown knows to look at the parent.
  hidTarget_ = entrance->hidesControl;
  if (hidTarget_) btnTarget->SetActive(false);
}

void UIPanelTutorial::CheckResetOrder() {
  if (const auto mesh = targetObj->GetInChildren<MeshRenderer>()) {
    mesh->sortingOrder = kCopySortingOrder;
  }
}

void UIPanelTutorial::FollowTarget() {
  SetTargetRect(*btnTarget);
  targetObj->SetPosition(MiddleOf(*btnTarget));
  // The button may be a smaller child of the copied control, and the hand should point at what
  // takes the tap.
  const Object& pressed = copyButton_ ? *copyButton_->object() : *targetObj;
  const Vec2 reach = ui::ScreenSize() / 2.f - kHandRoom;
  // Positions count from the screen's centre. On a space of 1080 by 1920 the reach is 450 by 790,
  // so a finger spot at y = -800 turns the hand over to point from above, and a spot at x = 500 is
  // pulled back to 450.
  const bool fromAbove = PointOn(pressed, kFingerSpot).y < -reach.y;
  Vec3 spot = PointOn(pressed, fromAbove ? kFingerSpotFromAbove : kFingerSpot);
  spot.x = std::min(spot.x, reach.x);
  hand_->SetPosition(spot);
  hand_->SetLocalScale({1, fromAbove ? -1 : 1, 1});
}

void UIPanelTutorial::SetTargetRect(const Object& target) {
  _highLight->object()->SetPosition(MiddleOf(target));
  _highLight->SetSize(UiRect::Of(target).size());
}

void UIPanelTutorial::OnClickCopy() {
  btnTarget = {};
  ShowHighlight(false);
  // The action is taken out before it runs; emptying click_ afterwards would wipe the one that a
  // reopened panel has just stored.
  std::exchange(click_, nullptr)();  // It may open this panel again, for the next step.
}

void UIPanelTutorial::DestoryTarget() {
  // Lets callers come here with no copy, as OnDisable does after a press.
  if (!targetObj) return;
  targetObj->SetActive(false);
  Destroy(std::exchange(targetObj, {}));
}

}  // namespace lumora
