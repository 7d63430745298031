// A place where the game offers a rewarded video. It plays the video and reports each step, so that
// a screen says only what the player gets:
//
//   const VideoOffer kReviveOffer{"复活", "关卡复活", 2};
//   kReviveOffer.ReportButtonShown();
//   kReviveOffer.Accept({.onComplete = [this] { Grant(); }, .onClose = [this] { Resume(); }});
#pragma once

#include <functional>
#include <string>

namespace lumora {

struct VideoOffer {
  // Each is optional, and runs after its step has been reported. A request made while another video
  // is loading or showing runs none of them.
  struct Actions {
    std::function<void()> onComplete = {};  // watched to the end: grant the reward
    std::function<void()> onError = {};     // no video could be loaded
    std::function<void()> onClose = {};     // the page closed, watched or not
  };

  void ReportButtonShown() const;
  void ReportClick() const;
  // Loads and shows the video, reporting its show and its end ("success" or "error").
  void Play(Actions actions) const;
  // The player tapped the offer: ReportClick, then Play.
  void Accept(Actions actions) const;

  std::string positionType;
  std::string position;
  int ritScene = 0;
};

// Reports an offer's button once each time it comes into view, however often its screen draws it.
class OfferInView {
 public:
  explicit OfferInView(const VideoOffer& offer) : offer_(&offer) {}

  // Each drawing of the button, shown or hidden.
  void Draw(bool shown);
  // Its screen is out of view: the button is reported again when it comes back.
  void Leave() { reported_ = false; }

 private:
  const VideoOffer* offer_;
  bool reported_ = false;  // Since the button last came into view.
};

}  // namespace lumora
