// Keeps the notice banners. Text and relic banners take turns; the world's and the treasure hunt's
// come in at once, whatever else is showing. Everything runs on game time.
#pragma once

#include <string>
#include <vector>

#include "screens/banners/effect_special_event.h"

namespace lumora {

class EffectInstantGame : public Behaviour {
 public:
  enum class TypeEffectInstant {
    _UnlockDaily,
    _UnlockRelic,
    _NewHightScore,
    _SpecialEvent,
    _FriendChallenge,
    _ModeMap,
    _NotifyText,
  };
  struct Effect {
    TypeEffectInstant _type;
    std::string _text;
  };

  static inline Ref<EffectInstantGame> Instance;

  void Describe(Fields& f) override;

  void AddDailyChallengeUnlock(std::string text);
  void AddRelicUnlock(std::string text);
  void AddNewHighScore(std::string text);
  void AddNotify(std::string text);
  void AddUnlockMap();
  void AddFriendChallenge(bool /*isNew*/) {}

  // The treasure hunt's banner stays until SetEndGame.
  void AddSpecialEvent(int maxRoad, bool isNew);
  void UpdateSpecialEvent(int currentRoad);
  void SetEndEvent();

  void RemoveEffect(TypeEffectInstant type);
  bool HasEffect(TypeEffectInstant type) const;
  // Drops every banner but a relic's, which leaves in its own time.
  void SetEndGame();

  // These fade all the banners together.
  void FakeIn(bool setNow) { FadeTo(1, setNow); }
  void FakeOut(bool setNow) { FadeTo(0, setNow); }

  Ref<EffectUnlock> _effUnlock;
  Ref<EffectSpecialEvent> _effSpecial;
  Ref<EffectUnlockMap> _effUnlockMap;
  Ref<EffectUnlockRelic> _effUnlockRelic;

 private:
  static constexpr float kHoldSeconds = 2;

  void Awake() override { Instance = this; }
  void OnStart() override;
  void Enqueue(TypeEffectInstant type, std::string text, float holdSeconds);
  void CheckContinueEffect();
  void SetTextValue(TypeEffectInstant type, const std::string& text);
  void StartIn(Ref<EffectInstant> effect, TypeEffectInstant type);
  Routine PlayIn(Ref<EffectInstant> effect, TypeEffectInstant type, bool outNow);
  Routine PlayOut(Ref<EffectInstant> effect, TypeEffectInstant type);
  void FadeTo(float alpha, bool setNow);

  std::vector<Effect> _listEffect;  // Oldest first.
  bool _isDownPlaying = false;      // A banner that takes turns is on the screen.
  bool _isFriendChallenge = false;
  float _timeWaiteOut = kHoldSeconds;
};

}  // namespace lumora
