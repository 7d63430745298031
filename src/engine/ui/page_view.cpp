/*
 * Turns drags, flicks and wheel steps into a page number and glides to it. GoToPage just stores
 * the number and raises onPageChanged; Coast does the moving, towards the offset of the stored
 * page.
 */
#include "engine/ui/page_view.h"

#include "engine/ui/ui_rect.h"

namespace lumora {
namespace {

constexpr float kFlickSpeed = 400;
constexpr float kGlideRate = 11;
constexpr float kRestDistance = 0.5f;

}  // namespace

LUMORA_COMPONENT(PageView);

PageView::PageView() { std::swap(horizontal, vertical); }

void PageView::Describe(Fields& f) {
  ScrollView::Describe(f);
  f("spacing", spacing)("page", page_);
}

int PageView::pageCount() const { return std::max(1, content_->object()->childCount()); }

Vec2 PageView::OffsetOf(int page) const {
  const float middle = UiRect::Of(*content_->object()->parent()).center().x;
  return {middle - page * spacing, offset().y};
}

// A later page needs a smaller offset, so the last one is the minimum.
Rect PageView::Range() const { return {OffsetOf(pageCount() - 1), OffsetOf(0)}; }

void PageView::GoToPage(int page) {
  page = std::clamp(page, 0, pageCount() - 1);
  if (std::exchange(page_, page) != page) onPageChanged(page);
}

void PageView::JumpToPage(int page) {
  GoToPage(page);
  SetOffset(OffsetOf(page_));
}

void PageView::OnBeginDrag(const PointerEvent& event) {
  ScrollView::OnBeginDrag(event);
  grabbedPage_ = page_;
}

void PageView::OnDrag(const PointerEvent& event) {
  ScrollView::OnDrag(event);
  // With a spacing of 1080, content dragged 600 to the left gives 0.56, which rounds to page 1.
  GoToPage(std::lround((OffsetOf(0).x - offset().x) / spacing));
}

void PageView::OnEndDrag(const PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  // A flick counts only if the drag has not already left the page changed, so it adds no second
  // turn.
  if (page_ == grabbedPage_ && std::abs(velocity_.x) > kFlickSpeed) {
    GoToPage(page_ + (velocity_.x < 0 ? 1 : -1));
  }
}

void PageView::OnScroll(const PointerEvent& event) { GoToPage(page_ + (event.wheel < 0 ? 1 : -1)); }

void PageView::Coast(float seconds) {
  StopMovement();
  const Vec2 goal = OffsetOf(page_);
  const bool near = glm::distance(offset(), goal) < kRestDistance;
  // The exponential makes the glide independent of the frame rate.
  SetOffset(near ? goal : Lerp(offset(), goal, 1 - std::exp(-seconds * kGlideRate)));
}

}  // namespace lumora
