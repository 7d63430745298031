// An asset that can gather a builder's special roads and courses. The builder holds its own.
#pragma once

#include "engine/base/ref.h"
#include "engine/resources/asset.h"

namespace lumora {

class DiffSegParams;
class Fields;
class RoadModel;

struct SegmentParams {
  void Describe(Fields& f);

  Ref<RoadModel> _roadRevive, _roadRevive_X2, _roadRevive_X1_5, _roadEndSpecial;
  Asset<DiffSegParams> _segSpecialEvent;
  Asset<DiffSegParams> _segMarsEasy, _segMarsNormal, _segMarsHard, _segMarsFirst;
  Asset<DiffSegParams> _segIceEasy, _segIceNormal, _segIceHard, _segIceFirst;
};

}  // namespace lumora
