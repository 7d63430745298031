// The jump animations that each character may use; one variant of each kind is drawn for a run.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace lumora {

class AnimCharacterConfig : public Component {
 public:
  struct AnimConfig {
    void Describe(Fields& f);

    std::string _animBegin, _animEnd;
    int _percent = 100;  // A weight.
  };
  struct AnimCharacter {
    void Describe(Fields& f);

    std::vector<AnimConfig> _listShortJump, _listLongJump;
  };

  static inline Ref<AnimCharacterConfig> Instance;

  void Describe(Fields& f) override;

  void Init(int indexChar);
  // Each draws a variant and answers its index, or -1 when the character has none.
  int AnimShortJump() { return _indexShort = Draw(Variants()._listShortJump); }
  int AnimLongJump() { return _indexLong = Draw(Variants()._listLongJump); }
  // The animator states of the variants drawn.
  std::string JumpShortBegin() const;
  std::string JumpShortEnd() const;
  std::string JumpBegin() const;

  std::vector<AnimCharacter> _listAnimChar;  // By character.

 private:
  void Awake() override { Instance = this; }
  const AnimCharacter& Variants() const;
  static int Draw(const std::vector<AnimConfig>& variants);

  int _indexChar = 0;
  int _indexShort = -1, _indexLong = -1;
};

}  // namespace lumora
