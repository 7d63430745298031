/*
 * Shows and hides a screen together with its parts. OnEnable activates the root and may start the
 * way in; OnDisable hides at once or parks its parameters in pendingClose_ until the fade out ends
 * and FinishPendingClose hands them to Hide. Construct must come before OnEnable, which uses the
 * root.
 */
#include "core/ui/ui_window.h"

#include "core/data_center.h"
#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"

namespace lumora {
namespace {

const Vec2 kCentre{0.5f, 0.5f};
const Vec2 kRightEdge{1, 0.5f};

void SetPivotAndScale(Object& root, Vec2 pivot, Vec3 scale) {
  if (const auto rect = root.Get<UiRect>()) rect->SetPivot(pivot);
  root.SetLocalScale(scale);
}

void SetLocalX(Object& root, float x) {
  root.SetLocalPosition({x, root.localPosition().y, root.localPosition().z});
}

void Slide(Owner owner, Ref<Object> root, float from, float to) {
  SetPivotAndScale(*root, kCentre, Vec3{1});
  SetLocalX(*root, from);
  tween::Value(owner, from, to, DataCenter::Instance().SlidInSec, [root](float x) {
    SetLocalX(*root, x);
  }).RealTime();
}

Tween FadeGroup(Owner owner, Ref<CanvasGroup> group, float from, float to, float seconds) {
  group->alpha = from;
  const auto set = [group](float alpha) { group->alpha = alpha; };
  return tween::Value(owner, from, to, seconds, set, Ease::Linear).RealTime();
}

}  // namespace

UIWindow::UIWindow() = default;
UIWindow::~UIWindow() = default;

void UIWindow::Construct(Ref<Object> root, UIParams params) {
  rootGameObject = root;
  constructParams = std::move(params);
}

// The flag is set before OnInit runs, so a nested call does nothing, and an OnInit that throws is
// not tried again.
void UIWindow::TryInit() {
  if (!std::exchange(inited, true)) OnInit();
}

// Ownership comes first, then the root and parameters, so the part's OnInit can already use both.
void UIWindow::Adopt(UIWindowComponent* component, Ref<Object> root, UIParams params) {
  components.emplace_back(component);
  component->Construct(root, std::move(params));
  component->TryInit();
}

// A closing still in progress is completed first, so its hooks and Hide run before this opening.
// The parameters go neither to the base nor to the parts.
void UIWindow::OnEnable(const UIParams&) {
  FinishPendingClose();
  LifeCircle::OnEnable({});
  rootGameObject->SetActive(true);
  log::Info("haveInOutAnim is {}", haveInOutAnim ? "True" : "False");
  if (haveInOutAnim) AnimateIn();
  // Going by index allows a part to add further parts here; those are then enabled in the same
  // pass.
  for (size_t i = 0; i < components.size(); ++i) components[i]->OnEnable({});
}

void UIWindow::AnimateIn() {
  const DataCenter& tuning = DataCenter::Instance();
  const Ref<Object> root = rootGameObject;
  const bool grows = animType == InAnimType::ReScale;
  animation_ = std::make_unique<Tracked>();
  OnAnimIn();
  if (grows) {
    // With the pivot on the right edge, the screen grows leftwards from there.
    SetPivotAndScale(*root, kRightEdge, {tuning.BeginScaleNum, tuning.BeginScaleNum, 0});
    tween::To(
        animation_.get(), [root] { return root->localScale(); },
        [root](Vec3 scale) { root->SetLocalScale(scale); }, Vec3{1}, tuning.inSeconds)
        .RealTime();
  } else if (animType == InAnimType::Slid) {
    Slide(animation_.get(), root, tuning.SlidOffset, 0);
  } else {
    SetLocalX(*root, 0);
  }
  const auto group = root->Get<CanvasGroup>();
  if (!group) return;
  group->blocksTouches = true;
  // Slid and Fade share the slide's starting alpha and duration. OnAnimInEnd depends on this fade,
  // so a root without a CanvasGroup does not get it.
  FadeGroup(animation_.get(), group, grows ? tuning.BeginAlpha : tuning.BeginSlidAlpha, 1,
            grows ? tuning.inSeconds : tuning.SlidInSec)
      .OnComplete([this] { OnAnimInEnd(); });
}

// A second close during the fade is dropped, and the parameters of the first are kept.
void UIWindow::OnDisable(const UIParams& params) {
  if (!haveInOutAnim || !enabled) return Hide(params);
  if (pendingClose_) return;
  pendingClose_ = params;
  AnimateOut();
}

void UIWindow::AnimateOut() {
  const DataCenter& tuning = DataCenter::Instance();
  animation_ = std::make_unique<Tracked>();
  OnAnimOut();
  if (animType == InAnimType::Slid) {
    Slide(animation_.get(), rootGameObject, 0, tuning.SlidOffset);
  } else {
    // ReScale does not shrink on the way out: like Fade, it stays at full size and only fades.
    SetPivotAndScale(*rootGameObject, kCentre, {1, 1, 0});
  }
  const auto group = rootGameObject->Get<CanvasGroup>();
  if (!group) return FinishPendingClose();
  group->blocksTouches = false;  // A second tap must not repeat what closed the screen.
  FadeGroup(animation_.get(), group, 1, tuning.EndAlpha, tuning.outSeconds).OnComplete([this] {
    FinishPendingClose();
  });
}

// pendingClose_ is emptied before the hook, so reopening from OnAnimOutEnd cannot enter here
// twice. animation_ is cleared before it too, so if it is set afterwards, the hook has started a
// new animation and Hide must be skipped.
void UIWindow::FinishPendingClose() {
  if (!pendingClose_) return;
  const UIParams params = *std::exchange(pendingClose_, std::nullopt);
  animation_.reset();
  OnAnimOutEnd();
  if (!animation_) Hide(params);  // Unless that hook has opened the screen again.
}

void UIWindow::Hide(const UIParams& params) {
  LifeCircle::OnDisable(params);
  rootGameObject->SetActive(false);
  for (size_t i = 0; i < components.size(); ++i) components[i]->OnDisable({});
}

// Tweens end before the root they write to is destroyed. OnDisable is not called.
void UIWindow::OnDestroy() {
  animation_.reset();
  for (const auto& component : components) component->OnDestroy();
  // The parts themselves go with this screen: one of them may be the caller.
  enabled = false;
  Destroy(rootGameObject);
}

// The hook is called through a member pointer, which still dispatches virtually, so a part's
// override runs.
void UIWindow::ForEachComponent(void (UIWindow::*hook)()) {
  for (size_t i = 0; i < components.size(); ++i) (components[i].get()->*hook)();
}

void UIWindow::OnUpdate() { ForEachComponent(&UIWindow::Update); }
void UIWindow::OnFixedUpdate() { ForEachComponent(&UIWindow::FixedUpdate); }
void UIWindow::OnLateUpdate() { ForEachComponent(&UIWindow::LateUpdate); }
void UIWindow::OnAnimIn() { ForEachComponent(&UIWindow::OnAnimIn); }
void UIWindow::OnAnimInEnd() { ForEachComponent(&UIWindow::OnAnimInEnd); }
void UIWindow::OnAnimOut() { ForEachComponent(&UIWindow::OnAnimOut); }
void UIWindow::OnAnimOutEnd() { ForEachComponent(&UIWindow::OnAnimOutEnd); }

}  // namespace lumora
