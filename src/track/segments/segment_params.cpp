#include "track/segments/segment_params.h"

#include "track/roads/road_model.h"
#include "track/segments/diff_seg_params.h"

namespace lumora {

LUMORA_ASSET(SegmentParams);

void SegmentParams::Describe(Fields& f) {
  f("_roadRevive", _roadRevive)("_roadRevive_X2", _roadRevive_X2);
  f("_roadRevive_X1_5", _roadRevive_X1_5)("_roadEndSpecial", _roadEndSpecial);
  f("_segSpecialEvent", _segSpecialEvent);
  f("_segMarsEasy", _segMarsEasy)("_segMarsNormal", _segMarsNormal);
  f("_segMarsHard", _segMarsHard)("_segMarsFirst", _segMarsFirst);
  f("_segIceEasy", _segIceEasy)("_segIceNormal", _segIceNormal);
  f("_segIceHard", _segIceHard)("_segIceFirst", _segIceFirst);
}

}  // namespace lumora
