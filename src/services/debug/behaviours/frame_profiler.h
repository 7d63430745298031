// Logs what each frame cost to a binary file, as a plain row of samples.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace lumora {

class FrameProfiler {
 public:
  struct Sample {
    int32_t frame;
    float milliseconds;
    int32_t objects, triangles, drawCalls;
  };

  // Starts that file afresh, after finishing the one before. An empty path is none.
  void SetLogFile(std::filesystem::path file);
  // Once a frame. Samples wait in memory, so that the disk does not show up in them.
  void RecordFrame();

  bool enabled = false;
  size_t maxUsedMemory = 1 << 20;  // Bytes; with more than this waiting, it is written out.

 private:
  void Flush();

  std::filesystem::path file_;
  std::vector<Sample> samples_;
};

}  // namespace lumora
