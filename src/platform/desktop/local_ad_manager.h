// Rewarded videos without an ad network: each loads within a frame and is a short countdown.
#pragma once

#include <optional>

#include "engine/base/ref.h"
#include "platform/pending_answers.h"
#include "platform/rewarded_video.h"

namespace lumora {

class VideoPage;

// Only ByPlayer shows the page. The others are for scripts, and are over in a moment.
enum class VideoEnding {
  ByPlayer,
  Complete,
  Close,  // closed before the end
  Fail,   // does not load
};

class LocalAdManager : public AdManager {
 public:
  explicit LocalAdManager(VideoEnding ending) : ending(ending) {}

  void LoadRewardedVideo(const VideoRequest& request,
                         std::shared_ptr<VideoLoadListener> listener) override;
  void Update(float realSeconds);

  VideoEnding ending;

 private:
  class Video;

  struct Playback {
    std::shared_ptr<VideoShowListener> listener;
    VideoRequest request;
    VideoEnding ending;
    Ref<VideoPage> page = {};
    float elapsed = 0;
  };

  void Begin(Playback playback);
  void End(bool watched);

  PendingAnswers answers_;
  std::optional<Playback> playback_;
};

}  // namespace lumora
