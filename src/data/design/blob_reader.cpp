/*
 * Reads typed cells from the front of a byte view, which shrinks with each read, so cells must be
 * visited in the order in which they were stored. All reads go through Take, which checks the
 * length.
 */
#include "data/design/blob_reader.h"

#include <bit>
#include <cmath>

#include "engine/base/log.h"

namespace lumora::design {
namespace {

// The bytes of the UTF-8 character that `text` begins with.
size_t CharacterLength(std::string_view text) {
  if (text.empty()) throw Fault("its data is cut short");
  // The leading one bits of the first byte give the length: none for ASCII, three for a character
  // of three bytes.
  const int leadingOnes = std::countl_one(uint8_t(text[0]));
  if (leadingOnes == 0) return 1;
  const size_t length = leadingOnes;
  bool valid = length >= 2 && length <= 4 && length <= text.size();
  // Each following byte must have the form 10xxxxxx, with exactly one leading one.
  for (size_t i = 1; valid && i < length; ++i) valid = std::countl_one(uint8_t(text[i])) == 1;
  if (!valid) throw Fault("a text is not UTF-8");
  return length;
}

// Characters of four bytes lie beyond the basic plane and take a surrogate pair.
int CodeUnitsOf(size_t characterLength) { return characterLength == 4 ? 2 : 1; }

}  // namespace

void BlobReader::operator()(int32_t& cell) { cell = int32_t(TakeNumber(4)); }

void BlobReader::operator()(float& cell) {
  cell = std::bit_cast<float>(TakeNumber(4));
  if (!std::isfinite(cell)) throw Fault("a number is not finite");
}

void BlobReader::operator()(std::string& cell) {
  // The count is signed, so a stored 0xFFFF is -1; it skips the loop and is refused below.
  int units = int16_t(TakeNumber(2));
  cell.clear();
  while (units > 0) {
    const size_t length = CharacterLength(bytes_);
    cell += Take(length);
    units -= CodeUnitsOf(length);
  }
  // Also catches a count that ends inside a surrogate pair: 1 unit before a character of four
  // bytes leaves -1.
  if (units < 0) throw Fault("a text has an impossible length");
}

Blob BlobReader::Take(size_t count) {
  if (count > bytes_.size()) throw Fault("its data is cut short");
  const Blob taken = bytes_.substr(0, count);
  bytes_.remove_prefix(count);
  return taken;
}

uint32_t BlobReader::TakeNumber(size_t count) {
  const Blob bytes = Take(count);
  uint32_t number = 0;
  // The lowest byte comes first: 01 02 gives 513. The cast to uint8_t keeps bytes from 0x80 up
  // from being sign-extended.
  for (size_t i = 0; i < count; ++i) number |= uint32_t(uint8_t(bytes[i])) << (8 * i);
  return number;
}

int CountCodeUnits(std::string_view text) {
  int units = 0;
  while (!text.empty()) {
    const size_t length = CharacterLength(text);
    text.remove_prefix(length);
    units += CodeUnitsOf(length);
  }
  return units;
}

}  // namespace lumora::design
