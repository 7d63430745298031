/*
 * Reports each stage of an offered video under the offer's position and starts the video itself.
 * Accept reports the click and calls Play, which wraps the caller's actions so that the result is
 * reported before they run. OfferInView covers the button, reporting it on the first draw and not
 * on the repeated ones that follow.
 */
#include "services/ads/video_offer.h"

#include <utility>

#include "services/ads/platform_ads_controller.h"
#include "services/analytics/report_manager.h"

namespace lumora {

void VideoOffer::ReportButtonShown() const {
  ReportManager::Instance().AdButtonShow(positionType, position);
}

void OfferInView::Draw(bool shown) {
  if (!shown) return Leave();
  if (!std::exchange(reported_, true)) offer_->ReportButtonShown();
}

void VideoOffer::ReportClick() const {
  ReportManager::Instance().AdButtonClick(positionType, position);
}

void VideoOffer::Play(Actions actions) const {
  // The steps come frames later, so each carries its own copy of the offer.
  const auto ending = [this](const char* result, std::function<void()> then) {
    return [offer = *this, result, then = std::move(then)] {
      ReportManager::Instance().AdShowEnd(offer.positionType, offer.position, result);
      if (then) then();
    };
  };
  const auto shown = [offer = *this] {
    ReportManager::Instance().AdShow(offer.positionType, offer.position, offer.ritScene);
  };
  // onClose goes through unwrapped, as closing has no report of its own. If the controller drops
  // the request, neither reports nor actions follow.
  PlatformAdsController::Instance->LoadRewardAd(ending("success", std::move(actions.onComplete)),
                                                shown, ending("error", std::move(actions.onError)),
                                                std::move(actions.onClose));
}

void VideoOffer::Accept(Actions actions) const {
  ReportClick();
  Play(std::move(actions));
}

}  // namespace lumora
