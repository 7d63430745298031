/*
 * StartRecord prepares the folder and resets the count, and Update then drives the shared
 * profiler, frame by frame. All state is static, so there is one recording at a time, and the
 * component exists only to receive updates and the quit event.
 */
#include "services/debug/behaviours/local_profiler.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"
#include "platform/platform.h"

namespace lumora {
namespace {

constexpr int kFramesPerFile = 300;  // The last of them is spent writing, and is not recorded.

}  // namespace

void LocalProfiler::Init() {
  // StartRecord calls this each time, but only the first call creates the holder.
  if (std::exchange(inited, true)) return;
  const Ref<Object> holder = Object::Create("LocalProfiler");
  KeepAlive(holder);
  // Quitting stops the recording, which writes out the samples still in memory.
  Lifecycle::onQuit.Add(holder->Add<LocalProfiler>(), StopRecord);
  // A file's 299 samples take 5980 bytes, far below this limit, so the writing waits for the file
  // to close.
  profiler.maxUsedMemory = MaxSize;
}

void LocalProfiler::StartRecord(const std::string& fileName) {
  log::Info("Profiling into {}", fileName);
  Init();
  const std::filesystem::path folder = platform().dataFolder / fileName;
  std::filesystem::create_directories(folder);
  recording = true;
  currentFrameCount = 0;
  pathPrefix = folder / fileName;
}

void LocalProfiler::StopRecord() {
  recording = false;
  CloseFile();
}

void LocalProfiler::CloseFile() {
  profiler.enabled = false;
  profiler.SetLogFile("");
}

void LocalProfiler::Update() {
  if (!recording) return;
  // Frame 1 opens the file ending in "_1", frame 300 closes it, and frame 301 opens the one ending
  // in "_301".
  const int inFile = ++currentFrameCount % kFramesPerFile;
  if (inFile == 0) return CloseFile();
  if (inFile == 1) {
    profiler.SetLogFile(fmt::format("{}_{}", pathPrefix, currentFrameCount));
    profiler.enabled = true;
  }
  profiler.RecordFrame();
}

}  // namespace lumora
