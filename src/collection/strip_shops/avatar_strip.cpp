/*
 * Keeps a strip of avatar cells and records when the strip is dragged. A position is a cell's
 * place in _listAvatar, while an index is the number the cell carries; IndexAt and PositionOf
 * translate, with -1 for no match. AddCell appends, so positions follow the order of its calls.
 */
#include "collection/strip_shops/avatar_strip.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_space.h"

namespace lumora {
namespace {

constexpr float kDragRestSeconds = 0.8f;

}  // namespace

LUMORA_COMPONENT(AvatarInterface);
LUMORA_COMPONENT(IDragDetect);

void AvatarInterface::Describe(Fields& f) {
  f("_img", _img)("_notify", _notify)("_choosing", _choosing);
  f("fillShardImg", fillShardImg)("readyImg", readyImg)("newImg", newImg);
}

// The bool becomes an alpha of 0 or 1, so the mark's object stays as active as it was.
void AvatarInterface::ShowChosen(bool chosen) { _choosing->color.a = chosen; }

void AvatarStrip::Describe(Fields& f) { f("_avatar", _avatar); }

int AvatarStrip::IndexAt(int position) const {
  return position >= 0 && position < std::ssize(_listAvatar) ? _listAvatar[position]->_index : -1;
}

int AvatarStrip::PositionOf(int index) const {
  for (int position = 0; position < std::ssize(_listAvatar); ++position) {
    if (_listAvatar[position]->_index == index) return position;
  }
  return -1;
}

std::optional<int> AvatarStrip::PointedAt() const {
  if (_listAvatar.empty()) return std::nullopt;
  const Vec3 finger = ui::ScreenToWorld(input::PointerPosition());
  const auto distance = [finger](const AvatarInterface* cell) {
    return glm::distance(finger, cell->object()->position());
  };
  // The nearest cell wins however far off it is; on a tie, the earlier one.
  return std::ranges::min_element(_listAvatar, {}, distance) - _listAvatar.begin();
}

AvatarInterface& AvatarStrip::AddCell(int index, std::string name, const UiRect& parent) {
  AvatarInterface& cell = *_listAvatar.emplace_back(Instantiate(_avatar, parent.object()));
  cell._index = index;
  cell.object()->name = std::move(name);
  return cell;
}

void AvatarStrip::MoveMark(int oldPosition, int newPosition) {
  // An invalid target leaves the old mark standing, so a marked strip does not lose its mark.
  if (IndexAt(newPosition) == -1) return;
  // Off before on, so that equal positions end up marked.
  if (IndexAt(oldPosition) != -1) _listAvatar[oldPosition]->ShowChosen(false);
  _listAvatar[newPosition]->ShowChosen(true);
}

void IDragDetect::OnPointerDown(const PointerEvent&) { log::Info("strip pressed"); }

void IDragDetect::OnDrag(const PointerEvent&) {
  log::Info("strip dragged");
  _isDrag = true;
}

void IDragDetect::OnPointerUp(const PointerEvent&) {
  log::Info("strip released");
  // Release itself leaves _isDrag set; RestDrag is called 0.8 seconds later, after a plain tap
  // too.
  CallAfter(this, kDragRestSeconds, [this] { RestDrag(); });
}

}  // namespace lumora
