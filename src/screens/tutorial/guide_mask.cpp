/*
 * Shows a hint panel once per id and keeps it on its control. ShowGuideMask checks the stored
 * preference, replaces any open mask and passes the rect and id on as panel parameters. OnEnable
 * unpacks them, ShowGuide picks the hand and text from the sheet row, and SetPos then places
 * everything again on each update.
 */
#include "screens/tutorial/guide_mask.h"

#include "core/ui/ui_manager.h"
#include "data/design/game_design.h"
#include "engine/base/log.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace lumora {
namespace {

using Hand = GuideMask::Hand;
using InfoLoc = GuideMask::InfoLoc;

constexpr float kHandGap = 10;
constexpr float kInfoHeights[] = {500, 0, -500};  // By InfoLoc.

// The sheet numbers its choices from "0".
template <class T>
T Choice(const std::string& cell, std::initializer_list<T> choices, T otherwise) {
  // The position in the list is the number in the sheet: for the hand, "0" is UP, "1" RIGHT, "2"
  // DOWN and "3" LEFT. An empty or unknown cell gives `otherwise`.
  int number = 0;
  for (const T choice : choices) {
    if (cell == std::to_string(number++)) return choice;
  }
  return otherwise;
}

}  // namespace

LUMORA_SCREEN(GuideMask);

void GuideMask::ShowGuideMask(Ref<UiRect> rt, const std::string& id) {
  if (platform().preferences->GetInt(id, 0) != 0) return;
  CloseGuideMask();
  UIManager::Instance().OpenUIPanel(UIPanelType::GuideMask, {rt, id});
  // Written on showing, not on closing, so a mask cut short does not come back for this id.
  platform().preferences->SetInt(id, 1);
  isShowGuideMask = true;
}

void GuideMask::CloseGuideMask() {
  // Clears the flag and tests its old value in one step, so a second call does nothing.
  if (!std::exchange(isShowGuideMask, false)) return;
  UIManager::Instance().CloseUIPanel(UIPanelType::GuideMask);
}

const design::GuideStepRow* GuideMask::GetMaskConfig(const std::string& id) {
  for (const auto& row : GameDesign::Instance()._FileLumoran_GuideMask._SheetConfig) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

void GuideMask::OnInit() {
  _target = At<UiRect>("Target");
  _handRight = At<UiRect>("HandRight");
  _handLeft = At<UiRect>("HandLeft");
  _handUp = At<UiRect>("HandUp");
  _handDown = At<UiRect>("HandDown");
  _infoTransform = At<UiRect>("GuideInfo");
  _infoText = At<Text>("GuideInfo/Text");
}

void GuideMask::OnEnable(const UIParams& params) {
  UIPanel::OnEnable(params);
  const auto control = Param<Ref<UiRect>>(params, 0);
  const auto id = Param<std::string>(params, 1);
  // One or two parameters pass. A second one that does not read as an id leaves the size at 2
  // where 1 is expected, and the panel closes.
  if (!control || params.size() != (id ? 2 : 1)) {
    log::Error("GuideMask params format error");
    return UIManager::Instance().CloseUIPanel(UIPanelType::GuideMask);
  }
  maskTo = *control;
  _infoTransform->object()->SetActive(false);
  if (id) ShowGuide(*id);
  SetPos();
}

void GuideMask::ShowGuide(const std::string& id) {
  SetAllHandDisable();
  const design::GuideStepRow* row = id.empty() ? nullptr : GetMaskConfig(id);
  if (!row) return;
  const Hand hand =
      Choice(row->handPosition, {Hand::UP, Hand::RIGHT, Hand::DOWN, Hand::LEFT}, Hand::NONE);
  if (hand != Hand::NONE) HandRect(hand)->object()->SetActive(true);
  // A cell without a valid number keeps the place used last.
  _infoLoc = Choice(row->infoPosition, {InfoLoc::UP, InfoLoc::MID, InfoLoc::DOWN}, _infoLoc);
  _infoText->text = row->info;
  _infoTransform->object()->SetActive(!row->info.empty());
}

Ref<UiRect> GuideMask::HandRect(Hand hand) const {
  // The array follows the order of Hand, with an empty ref for NONE. A change to the enum must be
  // made here too.
  return std::array{Ref<UiRect>(), _handRight, _handLeft, _handUp, _handDown}[int(hand)];
}

void GuideMask::SetAllHandDisable() {
  for (const auto& hand : {_handRight, _handLeft, _handUp, _handDown}) {
    hand->object()->SetActive(false);
  }
}

void GuideMask::SetPos() {
  if (!maskTo) return;
  _target->SetPivot(maskTo->pivot());
  _target->SetSize(maskTo->size());
  _target->object()->SetPosition(maskTo->object()->position());
  _target->object()->SetRotation(maskTo->object()->rotation());

  // The centre, not the pivot, so the hands stay evenly spaced around a control whose pivot is
  // off-centre.
  const Vec3 at = _target->object()->TransformPoint({_target->rect().center(), 0});
  // Half of each size plus the gap: a control 200 wide and a hand 100 wide put the centres 160
  // apart. The right hand's size stands for all four.
  const Vec2 reach = (maskTo->size() + _handRight->size()) / 2.f + kHandGap;
  _handRight->object()->SetPosition(at + kRight * reach.x);
  _handLeft->object()->SetPosition(at - kRight * reach.x);
  _handUp->object()->SetPosition(at + kUp * reach.y);
  _handDown->object()->SetPosition(at - kUp * reach.y);
  _infoTransform->object()->SetLocalPosition(kUp * kInfoHeights[int(_infoLoc)]);
}

}  // namespace lumora
