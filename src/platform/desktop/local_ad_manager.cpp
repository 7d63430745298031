/*
 * Runs a rewarded video from load to reward on the game's own clock. A loaded Video keeps its
 * listener until Show, which queues Begin; Begin makes it the one current playback or reports an
 * error. Update delivers the queue, then advances that playback, and End tells the listener how it
 * went. A Video refers to its manager, so the manager must outlive it.
 */
#include "platform/desktop/local_ad_manager.h"

#include <algorithm>

#include "platform/desktop/video_page.h"

namespace lumora {
namespace {

constexpr float kVideoSeconds = 5;
constexpr float kScriptedSeconds = 0.1f;
// Time spent in the background is not time spent watching.
constexpr float kLongestStep = 0.5f;
constexpr int kNoVideoCode = 1;

}  // namespace

class LocalAdManager::Video : public RewardedVideo {
 public:
  Video(LocalAdManager& manager, VideoRequest request)
      : manager_(manager), request_(std::move(request)) {}

  void SetShowListener(std::shared_ptr<VideoShowListener> listener, bool) override {
    listener_ = std::move(listener);
  }
  // These videos advertise nothing to download.
  void SetDownloadListener(std::shared_ptr<AppDownloadListener>) override {}

  // Hands the listener on, so that a video plays only once.
  void Show() override {
    if (!listener_) return;
    manager_.answers_.Add(
        [&manager = manager_, listener = std::move(listener_), request = request_] {
          // `ending` is read on delivery, so a change made after Show still counts.
          manager.Begin({listener, request, manager.ending});
        });
  }

 private:
  LocalAdManager& manager_;
  VideoRequest request_;
  std::shared_ptr<VideoShowListener> listener_;
};

void LocalAdManager::LoadRewardedVideo(const VideoRequest& request,
                                       std::shared_ptr<VideoLoadListener> listener) {
  answers_.Add([this, request, listener] {
    if (ending == VideoEnding::Fail) {
      listener->OnError(kNoVideoCode, "no video available");
    } else {
      listener->OnRewardVideoAdLoad(std::make_shared<Video>(*this, request));
    }
  });
}

void LocalAdManager::Update(float realSeconds) {
  answers_.Deliver();
  if (!playback_) return;
  playback_->elapsed += std::min(realSeconds, kLongestStep);
  if (playback_->ending != VideoEnding::ByPlayer) {
    // The Update that begins a video also advances it: with frames of 0.05 seconds, a scripted one
    // ends in its second Update.
    if (playback_->elapsed >= kScriptedSeconds) End(playback_->ending == VideoEnding::Complete);
  } else if (playback_->elapsed >= kVideoSeconds) {
    // The clock is checked before the button, so a close pressed just as the five seconds run out
    // still earns the reward.
    End(true);
  } else if (!playback_->page || playback_->page->closeRequested()) {
    End(false);
  } else {
    playback_->page->ShowProgress(playback_->elapsed, kVideoSeconds);
  }
}

void LocalAdManager::Begin(Playback playback) {
  const bool needsPage = playback.ending == VideoEnding::ByPlayer;
  // No page opens while another video plays: this request is about to be refused, and nothing
  // would close the page.
  if (needsPage && !playback_) playback.page = VideoPage::Open();
  if (playback_ || playback.ending == VideoEnding::Fail || (needsPage && !playback.page)) {
    playback.listener->OnVideoError();
    return;
  }
  playback_ = std::move(playback);
  playback_->listener->OnViewRenderSucc();
  playback_->listener->OnAdShow();
}

void LocalAdManager::End(bool watched) {
  // Emptied before the listener is called, so that a listener that throws cannot make the same
  // video end again next frame.
  const Playback ended = *std::exchange(playback_, std::nullopt);
  if (ended.page) ended.page->Close();
  VideoShowListener& listener = *ended.listener;
  if (watched) {
    Guarded([&] { listener.OnVideoComplete(); });
    listener.OnRewardVerify(true, ended.request.rewardAmount, ended.request.rewardName);
  } else {
    listener.OnSkippedVideo();
  }
  Guarded([&] { listener.OnAdClose(); });
}

}  // namespace lumora
