/*
 * Gathers one fixed-size sample per frame in memory and appends them to the current file in
 * blocks.
 */
#include "services/debug/behaviours/frame_profiler.h"

#include <fstream>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/render/render.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace lumora {

void FrameProfiler::SetLogFile(std::filesystem::path file) {
  // The waiting samples belong to the old file, so they must go out before the path changes.
  Flush();
  file_ = std::move(file);
  // Flush appends, so whatever an earlier run left in the file has to be emptied here.
  if (!file_.empty()) WriteFile(file_, "");
}

void FrameProfiler::RecordFrame() {
  if (!enabled || file_.empty()) return;
  const render::Stats& drawn = render::LastStats();
  samples_.push_back({int32_t(Time::frame()), Time::realDelta() * 1000, CountSceneObjects(),
                      drawn.triangles, drawn.drawCalls});
  // A sample takes 20 bytes, so the default limit of 1048576 is reached at the 52429th.
  if (samples_.size() * sizeof(Sample) >= maxUsedMemory) Flush();
}

void FrameProfiler::Flush() {
  if (samples_.empty()) return;
  std::ofstream out(file_, std::ios::binary | std::ios::app);
  out.write(reinterpret_cast<const char*>(samples_.data()), samples_.size() * sizeof(Sample));
  if (!out.flush()) log::Error("Cannot write {}", file_.string());
  // Dropped even when the write failed, which keeps memory bounded.
  samples_.clear();
}

}  // namespace lumora
