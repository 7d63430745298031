// Carries the sun and moon ahead of the runner, and takes the light, fog and sky through the day.
#pragma once

#include <vector>

#include "data/config/world_map.h"
#include "engine/scene/behaviour.h"
#include "track/roads/path_model_curve.h"

namespace lumora {

class FollowCharacter;
class MainCharacter;
class Material;
class SpriteRenderer;

class SunFollow : public Behaviour {
 public:
  enum class SunMoonBehaviour { NONE, UP_DOWN, STATIC, DISABLE };
  enum class TypeTimeEnviorment { sun, noSunMoon, moon, orther };

  // How things look at the hour TimeTarget.
  struct EnvironmentLighting {
    void Describe(Fields& f);

    Color SkyColor, EquatorColor, GroundColor, MainLight, FogColor, SkyboxTintColor;
    Color SunColor, MoonColor, SunGlowColor, MoonGlowColor;
    float MainLightIntensity = 1, SkyBoxExposure = 1, TimeTarget = 0, FogDensity = 0;
  };
  static constexpr size_t kSettingCount = 5;

  static inline Ref<SunFollow> _this;

  void Describe(Fields& f) override;

  // Starts the day afresh from the current look. The first of a run also anchors the carrier.
  void Init(WorldMap world, bool firstInit);
  void ReloadTheme();
  void EnableUpdate(bool enable) { _shouldUpdate = enable; }
  void SetFollow(bool isFollow) { IsFollow = isFollow; }
  void Respawn();
  void StartTurn(PathModelCurve::enumTypeTurn typeTurn);
  void SetTargetIndex(int index);

  // At dawn and at dusk it is neither.
  bool IsNight() const { return CurrentTime <= 5 || CurrentTime >= 18.5f; }
  bool IsDay() const { return CurrentTime >= 6 && CurrentTime <= 18; }
  TypeTimeEnviorment GetCurrentTime() const;
  bool IsSunInCenter() const { return std::abs(_offsetRight) <= 1; }

  bool enableSun() const { return _isEnableSun; }
  bool enableMoon() const { return _isEnableMoon; }
  void EnableSun(bool enable);
  void EnableMoon(bool enable);

  float CurrentTime = 0;         // Hours.
  float DayNightCycleTime = 30;  // Seconds for a whole day.
  int BeginSettingIndex = 0, EndSettingIndex = 3;
  bool IsFollow = false;

 private:
  // The sun or the moon. Heights are measured from the carrier.
  struct Orb {
    Ref<Object> disc;
    Ref<SpriteRenderer> glow, halo;
    float fullGlowHeight = 200, maxHeight = 250, minHeight = -100;
    Asset<Material> material;
    Color glowColor;
    float glowBaseAlpha = 0;
  };
  struct varDayNightCycle {
    int currentIndexSetting = 0, nextIndexSetting = 0;
    float beginTime = 0, endTime = 0, realTime = 0;  // Seconds into the day.
  };

  void Awake() override { _this = this; }
  void OnStart() override;
  void LateUpdate() override;

  // sun_follow_orbs.cpp
  float Drift();
  float ConvertAngleLogic(float angle) const;
  float SunHeight() const;
  float MoonHeight() const;
  void UpdateOrb(const Orb& orb, float height, bool enabled) const;
  void UpdateOrbs();

  // sun_follow_day.cpp
  void StartDay();
  void EnterSetting(int index, int lastIndex);
  float SecondsAt(int index) const;
  void ApplyLighting();
  void UpdateEnviormentSetting();
  void UpdateNorthernLight();

  Orb sun_, moon_;
  Ref<Object> _AlphaMask;
  Ref<FollowCharacter> _northernLight;
  float detalAlpha = 1, LimitHightAlpha = 0;
  bool _isEnableSun = true, _isEnableMoon = true;
  SunMoonBehaviour _sunMoonBehaviour = SunMoonBehaviour::UP_DOWN;
  bool _shouldUpdate = false;

  std::vector<EnvironmentLighting> listSetting{kSettingCount};
  varDayNightCycle _varDayNightCycle;
  int _perHard = 50, _perInsane = 80;  // Per cent; the first serves both difficulties.
  bool _isRandom = false;              // Tonight's northern light has been rolled for.

  Ref<MainCharacter> MainChar;
  Vec3 _startPoss{0, 1, 630}, _targetOffset = _startPoss;
  float _offsetUp = 0, _offsetForward = 0, _offsetRight = 0;

  // Each turn of the road slides the sun sideways, until it wraps round to the other side.
  float DeltaXFor1Turn = 200, DeltaXEndScreen = 300;
  int countTurn = 0;
  bool turning_ = false;
  float _baseAngle = 0, _targetAngle = 0;
  PathModelCurve::enumTypeTurn _currentTypeTurn = PathModelCurve::enumTypeTurn::TurnLeft;
};

}  // namespace lumora
