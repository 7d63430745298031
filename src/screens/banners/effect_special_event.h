// The banner that follows a treasure hunt: a marker travels along a track, collecting small boxes
// and opening chests, and tells the runner what it has reached.
#pragma once

#include <cstdint>
#include <vector>

#include "screens/banners/effect_instant.h"

namespace lumora {

class UiRect;

class EffectSpecialEvent : public EffectInstant {
 public:
  struct BoxSmall {
    void Describe(Fields& f);

    Ref<UiRect> _box;
    Ref<Image> _icon;
    Ref<Object> _par;
    bool _collected = false;
    float _pos = 0;
  };

  void Describe(Fields& f) override;

  void Init(int maxRoad);
  // Takes up a hunt again where it was left.
  void SetSetValue();
  void UpdateEvent(int currentRoad);
  void SetEndEvent();
  // 1 is the normal chest and 2 the hard one.
  void ActiveChest(int chest);
  // Collects the next small box at once.
  void UnlockAllStars();
  Routine PlayToPercent(float target, float time);
  static void SetData(Image& image, Asset<Sprite> sprite);

  Ref<Image> _point;
  Ref<Image> _base_1, _base_2, _base_3;  // The normal, the hard and the last chest.
  std::vector<BoxSmall> _listBoxSmall;
  int16_t _debugProcess = 0;  // How far the developer's option has stepped it.

 private:
  void Update() override;
  bool IsFollowing() const { return _per < 1 && !_isFinish && !_playActiveChest; }
  float TrackX(float fraction) const { return _wDistance * fraction - _sPoint; }
  float MarkerX() const;
  void OpenReachedChest();
  void ShowOpened(int chest);
  void HideChestParticles();
  Routine PlayPartical(int chest);
  Routine PlayParticalBox(int index, bool instant);

  Ref<Object> _par_1, _par_2, _par_3;
  Asset<Sprite> _lock, _active, _bcoinOff, _bcoinOn;
  float _wDistance = 639;  // The track's length.
  float _sPoint = 335;     // How far left of the middle it begins.
  float _wPoint = 32;      // Half a chest.
  float _bEnd = 270;       // Where the marker rests once the last chest is open.
  float _pEnd = 304;       // Where it travels to before that.

  int _currentRoad = 0, _maxRoad = 0;
  float _per = 0, _oldPer = 0;
  float _posNormal = 0, _posHard = 0;
  bool _isPlayingEvent = false;
  bool _isFinish = false;
  bool _playActiveChest = false;  // Progress waits while a chest or a box sparkles.
};

}  // namespace lumora
