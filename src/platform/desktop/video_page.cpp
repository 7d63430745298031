#include "platform/desktop/video_page.h"

#include "engine/scene/object.h"

namespace lumora {

// TODO(later): the page's content, which needs the UI toolkit.
Ref<VideoPage> VideoPage::Open() { return Object::Create("VideoPage")->Add<VideoPage>(); }

void VideoPage::ShowProgress(float, float) {}

void VideoPage::Close() { Destroy(object()); }

}  // namespace lumora
