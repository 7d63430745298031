/*
 * Picks by weight which jump animations a character uses and names their animator states. Init
 * selects the character and forgets earlier draws, so it must come before AnimShortJump and
 * AnimLongJump. Those store the drawn index, which the name getters then look up. While an index
 * is -1, the getters give fixed default names.
 */
#include "runner/anim_character_config.h"

#include "engine/base/random.h"
#include "engine/scene/fields.h"

namespace lumora {
namespace {

constexpr int kDrawsPerWeight = 1000;

}  // namespace

LUMORA_COMPONENT(AnimCharacterConfig);

void AnimCharacterConfig::AnimConfig::Describe(Fields& f) {
  f("_animBegin", _animBegin)("_animEnd", _animEnd)("_percent", _percent);
}

void AnimCharacterConfig::AnimCharacter::Describe(Fields& f) {
  f("_listShortJump", _listShortJump)("_listLongJump", _listLongJump);
}

void AnimCharacterConfig::Describe(Fields& f) { f("_listAnimChar", _listAnimChar); }

void AnimCharacterConfig::Init(int indexChar) {
  _indexChar = indexChar;
  _indexShort = _indexLong = -1;
}

const AnimCharacterConfig::AnimCharacter& AnimCharacterConfig::Variants() const {
  static const AnimCharacter kNone;
  // The cast makes a negative index huge, so one comparison rejects both ends. An unknown
  // character gets empty lists, and its draws give -1.
  return size_t(_indexChar) < _listAnimChar.size() ? _listAnimChar[_indexChar] : kNone;
}

int AnimCharacterConfig::Draw(const std::vector<AnimConfig>& variants) {
  int total = 0;
  for (const AnimConfig& variant : variants) total += variant._percent * kDrawsPerWeight;
  if (total <= 0) return -1;
  int draw = Random::Range(1, total);
  // Weights of 30 and 70 make a total of 100000. A draw of 30000 falls to 0 at the first variant
  // and picks it; 30001 leaves 1 and goes on to the second. The loop needs no bounds check as long
  // as the draw does not exceed the total.
  int index = 0;
  while ((draw -= variants[index]._percent * kDrawsPerWeight) > 0) ++index;
  return index;
}

std::string AnimCharacterConfig::JumpShortBegin() const {
  return _indexShort < 0 ? "JumpShortBegin" : Variants()._listShortJump[_indexShort]._animBegin;
}

std::string AnimCharacterConfig::JumpShortEnd() const {
  return _indexShort < 0 ? "JumpShortEnd" : Variants()._listShortJump[_indexShort]._animEnd;
}

std::string AnimCharacterConfig::JumpBegin() const {
  return _indexLong < 0 ? "JumpBegin" : Variants()._listLongJump[_indexLong]._animBegin;
}

}  // namespace lumora
