// Two badges that count the relics which have acted in the last second. Whoever owns them steps
// them once a frame.
#pragma once

#include <vector>

#include "core/net_time.h"
#include "data/save/relic_record.h"

namespace lumora {

class CanvasGroup;
class Text;

class NotifyEff : public Behaviour {
 public:
  enum class State { Hidden, FadingIn, Shown, FadingOut };

  struct ListRelicNotify {
    void Update();

    SaveGame::Relic::typeRelic _type{};
    DateTime _timeWaite = NetTime::Now();  // When it last acted.
    bool expired = false;
  };

  void Describe(Fields& f) override;

  // That relic has just acted.
  void Init(SaveGame::Relic::typeRelic type);
  bool HasRelic(SaveGame::Relic::typeRelic type) const;
  void RemoveRelic(SaveGame::Relic::typeRelic type);
  void UpdateRelicActive();
  // A single bounce, as soon as the badge is at its brightest.
  Routine ZoomEffect();
  void Hide();

  State _state = State::Hidden;
  bool _hasZoom = false;  // The latest relic was new to the badge.
  std::vector<ListRelicNotify> _listRelic;
  Ref<Text> _textNumber;
  Ref<CanvasGroup> _canvas;

 private:
  bool falling_ = false;
};

class NotifyRelic : public Behaviour {
 public:
  static inline Ref<NotifyRelic> Instance;

  void Describe(Fields& f) override;
  void AddEffect(SaveGame::Relic::typeRelic, bool /*isLeft*/) {}
  void UpdateNotifyRelic();

  Ref<NotifyEff> _notifyLeft, _notifyRight;

 private:
  void Awake() override { Instance = this; }
  void OnStart() override;
};

}  // namespace lumora
