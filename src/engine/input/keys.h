// Keys, for the developer's tools. One that types a character is known by it, in lower case.
#pragma once

namespace lumora::key {

inline constexpr char kSpace = ' ', kBackspace = '\b', kTab = '\t', kEnter = '\r';
inline constexpr char kEscape = 27, kDelete = 127;
// These borrow the codes of characters that no key types.
inline constexpr char kLeft = 1, kRight = 2, kUp = 3, kDown = 4, kHome = 5, kEnd = 6;
inline constexpr char kControl = 14, kShift = 15, kF1 = 16;

}  // namespace lumora::key
