// A sideways scroll view that comes to rest on a page. Page k is the place `k * spacing` to the
// right of the content's origin, and there is one for each child of the content.
#pragma once

#include "engine/ui/scroll_view.h"

namespace lumora {

class PageView : public ScrollView {
 public:
  PageView();
  void Describe(Fields& f) override;

  int pageCount() const;
  // The page that it rests on or is gliding to.
  int currentPage() const { return page_; }
  void GoToPage(int page);
  // Without the glide; also the way to set the starting page.
  void JumpToPage(int page);

  void OnDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

  Signal<int> onPageChanged;
  float spacing = 1080;

 private:
  void Coast(float seconds) override;
  Rect Range() const override;
  Vec2 OffsetOf(int page) const;

  int page_ = 0;
  int grabbedPage_ = 0;
};

}  // namespace lumora
