// Decodes the cells of the design blob: little-endian int32 and float32, and texts stored as a
// 16-bit count of UTF-16 code units followed by UTF-8.
#pragma once

#include "data/design/sheet.h"

namespace lumora::design {

// The blob's kind of resource.
inline constexpr char kBlobKind[] = "bytes";

// Every read is checked; running out of bytes or meeting a malformed value throws a Fault.
class BlobReader final : public CellVisitor {
 public:
  explicit BlobReader(Blob bytes) : bytes_(bytes) {}

  void operator()(int32_t& cell) override;
  void operator()(float& cell) override;
  void operator()(std::string& cell) override;
  size_t remaining() const { return bytes_.size(); }

 private:
  Blob Take(size_t count);
  uint32_t TakeNumber(size_t count);

  Blob bytes_;
};

// The count that goes before `text` in the blob. Throws a Fault unless the text is UTF-8.
int CountCodeUnits(std::string_view text);

}  // namespace lumora::design
