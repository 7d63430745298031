/*
 * Hands out the slot and generation pairs by which handles tell whether their target still lives.
 * A Tracked takes a free slot and copies its current generation; ending the life raises that
 * number, so each copy of the old id stops matching and the slot can be reused.
 */
#include "engine/base/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <vector>

#include "engine/base/log.h"

namespace lumora {
namespace {

// Slot 0 holds 1 and an empty id holds 0, so an empty id reads as dead even before the first
// Tracked exists.
constinit uint32_t noLives[] = {1};

struct Lives {
  std::vector<uint32_t> generations{1};
  std::vector<uint32_t> freeSlots;
};

Lives& TheLives() {
  static Lives& lives = *new Lives;  // Outlives the statics that are Tracked.
  return lives;
}

}  // namespace

constinit uint32_t* LifeId::generations_ = noLives;

Tracked::Tracked() {
  Lives& lives = TheLives();
  if (lives.freeSlots.empty()) {
    lives.freeSlots.push_back(lives.generations.size());
    lives.generations.push_back(1);
    // The push may have moved the array that alive() reads.
    LifeId::generations_ = lives.generations.data();
  }
  life_.slot_ = lives.freeSlots.back();
  life_.generation_ = lives.generations[life_.slot_];
  lives.freeSlots.pop_back();
}

void Tracked::EndLife() {
  if (!life_.alive()) return;
  ++TheLives().generations[life_.slot_];
  TheLives().freeSlots.push_back(life_.slot_);
}

void detail::FailEmptyRef(const char* pointerType) {
  char* spelled = abi::__cxa_demangle(pointerType, nullptr, nullptr, nullptr);
  const std::string name = spelled ? spelled : pointerType;
  std::free(spelled);
  throw Fault("use of an empty handle to " + name.substr(0, name.rfind('*')));
}

}  // namespace lumora
