// Records the profiler into a folder of the data folder, a new file every 300 frames.
#pragma once

#include "engine/scene/behaviour.h"
#include "services/debug/behaviours/frame_profiler.h"

namespace lumora {

class LocalProfiler : public Behaviour {
 public:
  static constexpr int MaxSize = 256 << 20;

  static void Init();
  static void StartRecord(const std::string& fileName);
  static void StopRecord();

 private:
  void Update() override;
  static void CloseFile();

  static inline bool inited = false;
  static inline bool recording = false;
  static inline int currentFrameCount = 0;
  static inline std::string pathPrefix;
  static inline FrameProfiler profiler;
};

}  // namespace lumora
