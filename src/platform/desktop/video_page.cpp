/*
 * Makes the page from a template and shows how far the video has run. The page only notes a click
 * on its close button; its owner polls for that, drives ShowProgress and calls Close.
 */
#include "platform/desktop/video_page.h"

#include <cmath>

#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lumora {

LUMORA_COMPONENT(VideoPage);

Ref<VideoPage> VideoPage::Open() {
  const Ref<Object> page = LoadTemplate("Prefabs/Platform/VideoPage");
  return page ? Instantiate(page->Get<VideoPage>()) : nullptr;
}

void VideoPage::Describe(Fields& f) {
  f("closeButton", closeButton_)("countdown", countdown_)("progress", progress_);
  f("verse", verse_)("verses", verses_);
}

void VideoPage::Awake() {
  static size_t pagesShown = 0;
  // The counter outlives the page, so with three verses the fourth page shows the first again.
  if (!verses_.empty()) verse_->text = verses_[pagesShown++ % verses_.size()];
  closeButton_->onClick.Add(this, [this] { closeRequested_ = true; });
}

void VideoPage::ShowProgress(float elapsed, float seconds) {
  // Rounds up: with 4.2 of 5 seconds gone it reads 1, not 0.
  countdown_->text = fmt::format("{} 秒后获得奖励", int(std::ceil(seconds - elapsed)));
  progress_->fillAmount = elapsed / seconds;
}

void VideoPage::Close() { Destroy(object()); }

}  // namespace lumora
