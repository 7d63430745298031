/*
 * Appends each event to a file as one line of JSON. When a line would pass the size limit, the
 * file is renamed with .1 at its end and a new one is begun.
 */
#include "platform/desktop/file_event_log.h"

#include "engine/base/json.h"
#include "engine/base/log.h"

namespace lumora {

FileEventLog::FileEventLog(std::filesystem::path file, uintmax_t maxBytes)
    : file_(std::move(file)), maxBytes_(maxBytes) {
  // With an empty path the stream stays closed, and Send drops its events.
  if (!file_.empty()) Open();
}

void FileEventLog::Send(std::string_view name, std::string_view json) {
  if (!stream_.is_open()) return;
  const std::string line = fmt::format("{{\"name\":{},\"data\":{}}}\n", Json(name).Dump(), json);
  // With a limit of 1000 and 950 bytes written, a line of 60 rotates first, while one of 50 still
  // fits.
  if (bytes_ + line.size() > maxBytes_) Rotate();
  stream_.clear();  // A disk that was full may have room again.
  stream_ << line << std::flush;
  bytes_ += line.size();
}

void FileEventLog::Open() {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file_, error);
  bytes_ = error ? 0 : size;
  stream_.open(file_, std::ios::app | std::ios::binary);
  if (!stream_.is_open()) log::Warn("Cannot write {}: events are not kept", file_.string());
}

void FileEventLog::Rotate() {
  stream_.close();
  std::error_code error;
  std::filesystem::rename(file_, file_.string() + ".1", error);
  // If the file cannot be renamed it is emptied, so that it does not go on growing.
  if (error) std::filesystem::resize_file(file_, 0, error);
  Open();
}

}  // namespace lumora
