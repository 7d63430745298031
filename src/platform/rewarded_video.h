// Rewarded videos as an ad service offers them. Every listener is called on the main thread, on a
// later frame than the call that asked, and also while the time scale is 0.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace lumora {

struct VideoRequest {
  enum class Orientation { Vertical = 1, Horizontal = 2 };

  std::string codeId;
  std::string userId;
  std::string rewardName;
  int rewardAmount = 0;
  std::string extra;
  int width = 0;
  int height = 0;
  Orientation orientation = Orientation::Vertical;
};

// A video watched to its end reports show, complete, verify and close, in that order.
class VideoShowListener {
 public:
  virtual ~VideoShowListener() = default;

  virtual void OnViewRenderSucc() {}
  virtual void OnViewRenderFail(int /*code*/, const std::string& /*message*/) {}
  virtual void OnAdShow() = 0;
  virtual void OnAdVideoBarClick() = 0;
  virtual void OnAdClose() = 0;
  virtual void OnVideoComplete() = 0;
  virtual void OnVideoError() = 0;
  virtual void OnRewardVerify(bool rewardVerify, int rewardAmount,
                              const std::string& rewardName) = 0;
  virtual void OnRewardVerifyFail() {}
  virtual void OnSkippedVideo() = 0;
};

// Follows the download of an app that a video advertised.
class AppDownloadListener {
 public:
  struct Download {
    int64_t totalBytes = 0;
    int64_t currBytes = 0;
    std::string fileName;
    std::string appName;
  };

  virtual ~AppDownloadListener() = default;

  virtual void OnIdle() {}
  virtual void OnDownloadActive(const Download& download) = 0;
  virtual void OnDownloadPaused(const Download& download) = 0;
  virtual void OnDownloadFailed(const Download& download) = 0;
  virtual void OnDownloadFinished(const Download& download) = 0;
  virtual void OnInstalled(const Download& download) = 0;
};

// A loaded video. Once shown it plays on, whether or not anyone still holds it.
class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;

  virtual void SetShowListener(std::shared_ptr<VideoShowListener> listener,
                               bool redPacketScene) = 0;
  virtual void SetDownloadListener(std::shared_ptr<AppDownloadListener> listener) = 0;
  virtual void Show() = 0;
};

// Hears exactly one of the two for each request.
class VideoLoadListener {
 public:
  virtual ~VideoLoadListener() = default;

  virtual void OnError(int code, const std::string& message) = 0;
  virtual void OnRewardVideoAdLoad(std::shared_ptr<RewardedVideo> ad) = 0;
};

class AdManager {
 public:
  virtual ~AdManager() = default;

  virtual void LoadRewardedVideo(const VideoRequest& request,
                                 std::shared_ptr<VideoLoadListener> listener) = 0;
};

}  // namespace lumora
