// The video that pays for a hunt, at its entry and at its end.
#pragma once

#include "services/ads/video_offer.h"

namespace lumora {

inline const VideoOffer kHuntOffer{"解锁物品", "TH游玩", 23};

}  // namespace lumora
