// Writes a road's layout out as the template that the track builder instantiates.
#pragma once

#include "bake/roads/road_layout.h"

namespace lumora::bake {

// What a course puts on a road's two pickup spots.
struct Pickups {
  bool endless =
      false;          // a star or chest on the prize spot, and a material at the end of the coins
  int luckyGift = 0;  // the number of the lucky coin on that spot, or 0
  int luckyPrize = 0;
};

// `extras` is the road's entry, whose `children` and components are added as they stand.
Node RoadTemplate(const RoadLayout& road, const Pace& pace, const Pickups& pickups,
                  const Node& extras);

}  // namespace lumora::bake
