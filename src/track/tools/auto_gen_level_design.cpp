/*
 * Lists the fields of both generators and their parameters for the engine, and looks up the road
 * segments for a speed.
 */
#include "track/tools/auto_gen_level_design.h"

#include "track/segments/diff_seg_params.h"

namespace lumora {

LUMORA_ASSET(AutoGenLevelParams);
LUMORA_COMPONENT(AutoGenLevelDesign);
LUMORA_COMPONENT(AutoGenLevelDesign_LeveBase);

void AutoGenLevelParams::Describe(Fields& f) { f("_diffSegBySpeed", _diffSegBySpeed); }

const AutoGenLevelParams::Segments* AutoGenLevelParams::GetSegmentsBySpeed(int speed) const {
  for (const Asset<DifficultDesignParam>& entry : _diffSegBySpeed) {
    // Skips unset entries and wants the exact speed: with entries for 20 and 30, asking for 25
    // gives null. The pointer leads into the entry's own list, so it must not outlive that asset.
    if (entry && entry->_SegmentSpeed == speed) return &entry->_listSegments;
  }
  return nullptr;
}

void AutoGenLevelDesign::Describe(Fields& f) {
  f("_listPool", _listPool)("_listRoadNameIgnore", _listRoadNameIgnore);
  f("_listSpawnedRoad", _listSpawnedRoad)("_CurrentChoosingTheme", _CurrentChoosingTheme);
  f("_SaveAsLevel", _SaveAsLevel);
}

void AutoGenLevelDesign::ResetAll() {
  // Drops the references only; no road is destroyed here.
  _listSpawnedRoad.clear();
  _listPool.clear();
}

void AutoGenLevelDesign_LeveBase::Describe(Fields& f) {
  f("_listSpawnedRoad", _listSpawnedRoad)("_diffSegWorld", _diffSegWorld);
  f("_designLevelSegment", _designLevelSegment)("_listLevelConfig", _listLevelConfig);
  f("_CurrentChoosingTheme", _CurrentChoosingTheme)("_SaveAsLevel", _SaveAsLevel);
}

}  // namespace lumora
