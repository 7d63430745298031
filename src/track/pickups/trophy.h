// A pickup other than a coin: a star, magnet, chest, lucky coin, shard, material or boss weapon.
#pragma once

#include "engine/scene/behaviour.h"
#include "track/pickups/item_config.h"

namespace lumora {

class Trophy : public Behaviour {
 public:
  enum class Stage { Placed, BeingTaken, Taken };

  void Describe(Fields& f) override;
  void Init(Ref<ItemConfig> item, int characterIndex, Vec3 position, int segmentIndex, bool Shine);
  // The runner's touch.
  void OnTakeTrophy();
  // A material drop that shines counts twice.
  bool IsShining() const { return _starGL && _starGL->activeSelf(); }
  bool Is(ItemConfig::TypeItem type) const { return _items && _items->_typeItem == type; }
  // Hides and destroys it, after a running take has been credited.
  void Discard();

  int CharacterIndex = -1;
  int SegmentIndex = 0;  // its road's spawn index
  Ref<Object> _starGL;
  Ref<Object> _starGLEnd;
  Ref<Object> _model;
  Stage State = Stage::Placed;
  Ref<ItemConfig> _items;

 private:
  void Update() override;
  bool BelongsInRun() const;
  Routine Take(ItemConfig::TypeItem type, int rateStarID);
  Routine FlyToRunner(float lift);
  void ShowBurst();

  RoutineHandle take_;
  bool discarded_ = false;
};

}  // namespace lumora
