// Columns of relic icons, each of which glows for a moment when its relic has acted. Whoever owns a
// column steps it once a frame.
#pragma once

#include <vector>

#include "core/net_time.h"
#include "data/save/relic_record.h"

namespace lumora {

class CanvasGroup;
class Image;

class RelicEffectItems : public Behaviour {
 public:
  enum class State { FadingIn = 1, Shown, FadingOut, Finished = 100 };

  void Describe(Fields& f) override;
  void Init(SaveGame::Relic::typeRelic type);
  void UpdateEffcet();

  Ref<CanvasGroup> _alpha;
  Ref<Image> _icon;
  State _state = State::Finished;
  SaveGame::Relic::typeRelic _type{};

 private:
  DateTime timeWaite = NetTime::Now();
  bool falling_ = true;
};

class RelicEffectColumn : public Behaviour {
 public:
  void Describe(Fields& f) override;
  void UpdateEffect();

  Ref<RelicEffectItems> _item;  // The template of an icon.
  std::vector<Ref<RelicEffectItems>> _listEffect;
};

// The left column.
class RelicEffectCoin : public RelicEffectColumn {
 public:
  static inline Ref<RelicEffectCoin> _this;

  // A finished icon of that relic is only cleared away; the next call shows a fresh one.
  void AddEffect(SaveGame::Relic::typeRelic type);

 private:
  void Awake() override { _this = this; }
};

class RelicEffectRight : public RelicEffectColumn {
 public:
  static inline Ref<RelicEffectRight> _this;

  void AddEffect(SaveGame::Relic::typeRelic) {}

 private:
  void Awake() override { _this = this; }
};

}  // namespace lumora
