/*
 * Keeps a list of icon copies that go from waiting to flying to arrived, and runs one routine for
 * each launched icon. Adding a batch stops the flights under way and returns their icons to
 * waiting, so they must be launched again. The routines find their icon by index: the list may
 * grow while they run, but they must be stopped before it is emptied, as ClearList does. The
 * effect is complete when every icon in the list has arrived.
 */
#include "screens/banners/effect_flying_coin.h"

#include <algorithm>

#include "core/fb_utils.h"
#include "core/tavik/static_function.h"
#include "engine/base/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/ui/ui_rect.h"
#include "services/audio/character_sound_play.h"

namespace lumora {
namespace {

using State = EffectFlyingCoin::ModelDetail::State;

// The allowed time shrinks as the flight goes on, so an icon speeds up and lands in half of it.
constexpr float kAllowedSeconds = 1, kLeastAllowedSeconds = 0.25f;
constexpr float kLaunchScale = 1.1f, kArrivalScale = 0.65f;
const Vec3 kOffScreen{-1000, 0, 0};

// In the order of TypeObject. The others are placed at the very centre.
constexpr struct {
  // Null marks a kind without a model: Describe skips it, and AddCoin adds no icon for it.
  const char* modelField;
  bool scattered;
} kKinds[EffectFlyingCoin::kKindCount] = {
    {"ModelCoin", true},
    {"ModelStar", true},
    {"ModelSlomo", false},
    {"ModelCoinMagnet", false},
    {"ModelHeadStar", false},
    {"ModelDouble", false},
    {"ModelBigCoin", true},
    {"ModelKey", false},
    {"ModelInvincible", false},
    {"ModelSand", true},
    {"ModelSnow", true},
    {"ModelFeather", true},
    {"ModelLeaf", true},
    {"ModelFlame", true},
    {"ModelMineral", true},
    {"ModelScoreBuff", true},
    {"ModelEquipmentBuff", true},
    {"ModelLabourBuff", true},
    {"ModelBossDamageBuff", true},
    {"ModelRandomEquipment", true},
    {nullptr, false},
    {"ModelEndlessEquipment", true},
};

}  // namespace

LUMORA_COMPONENT(EffectFlyingCoin);

void EffectFlyingCoin::Describe(Fields& f) {
  for (int kind = 0; kind < kKindCount; ++kind) {
    if (kKinds[kind].modelField) f(kKinds[kind].modelField, models_[kind]);
  }
  f("TargetCoin", TargetCoin)("TargetStar", TargetStar);
}

void EffectFlyingCoin::Init(TypeObject typeObject, int num, Vec2 center, float w, float h) {
  ClearList();
  AddMore(typeObject, num, center, w, h);
}

// Puts one icon at the x and y of each position, without scattering.
void EffectFlyingCoin::Init(TypeObject typeObject, std::span<const Vec3> listPost) {
  ClearList();
  _typeObject = typeObject;
  for (const Vec3& position : listPost) AddCoin(Vec2(position));
}

void EffectFlyingCoin::AddMore(TypeObject typeObject, int num, Vec2 center, float w, float h) {
  _typeObject = typeObject;
  _center = center;
  _w = w;
  _h = h;
  AddWaiting(num);
}

// The count is read once, before anything is added, and includes icons that have arrived: 5 icons
// become 10.
void EffectFlyingCoin::AddDouble() { AddWaiting(GetNumCoin()); }

void EffectFlyingCoin::AddWaiting(int count) {
  for (int i = 0; i < count; ++i) AddCoin();
  Clear();
  // An icon stopped in mid-air waits there for another launch, or the effect could never complete.
  for (ModelDetail& icon : listModel) {
    if (icon._state != State::Flying) continue;
    icon._state = State::Waiting;
    icon.basePosition = icon.pointer->position();
  }
}

void EffectFlyingCoin::AddCoin() {
  Vec2 position = _center;
  if (kKinds[int(_typeObject)].scattered) {
    // The offset covers the whole rectangle: a width of 200 gives -100 to 100 around the centre.
    position.x += Random::Range(-_w / 2, _w / 2);
    position.y += Random::Range(-_h / 2, _h / 2);
  }
  AddCoin(position);
}

void EffectFlyingCoin::AddCoin(Vec2 post) {
  const Ref<Object> model = models_[int(_typeObject)];
  if (!model) return;
  const Ref<Object> icon = Instantiate(model, object());
  icon->SetActive(true);
  icon->SetPosition(Vec3(post, 0));
  // The target is stored with the icon, so a later AddMore of another type does not redirect it.
  listModel.push_back({icon, post, Target(), {}, State::Waiting});
}

Ref<UiRect> EffectFlyingCoin::Target() const {
  if (_typeObject == TypeObject::_coin || _typeObject == TypeObject::_bigCoin) return TargetCoin;
  return _typeObject == TypeObject::_star ? TargetStar : nullptr;
}

void EffectFlyingCoin::AddFlyingCoin() {
  for (int i = GetNumCoin() - 1; i >= 0; --i) {
    if (listModel[i]._state != State::Waiting) continue;
    // Set before the routine starts, because PlayAnimator waits a frame when it finds the icon
    // still waiting.
    listModel[i]._state = State::Flying;
    listModel[i].currentCoroutine = StartRoutine(PlayAnimator(i));
    return;
  }
}

Routine EffectFlyingCoin::PlayAnimator(int index) {
  if (listModel.at(index)._state == State::Waiting) co_await NextFrame();
  const ModelDetail icon = listModel.at(index);  // A copy: the list may grow during the flight.
  float currentTime = 0, timePlay = kAllowedSeconds;
  do {
    const float t = currentTime / timePlay;
    // Read again each frame, so the icon follows a counter that moves.
    const Vec3 goal = icon.target ? icon.target->object()->position() : Vec3(0);
    icon.pointer->SetPosition({StaticFunction::EaseOutSine(icon.basePosition.x, goal.x, t),
                               StaticFunction::EaseInSine(icon.basePosition.y, goal.y, t), 0});
    icon.pointer->SetLocalScale(
        Vec3(Lerp(kLaunchScale, kArrivalScale, InverseLerp(0, timePlay, t))));
    currentTime += Time::delta();
    // Elapsed and allowed time close in on each other: after 0.25 s the fraction is 0.25 / 0.75 =
    // 0.33, after 0.4 s it is 0.4 / 0.6 = 0.67, and near 0.5 s it reaches 1.
    timePlay = std::max(timePlay - Time::delta(), kLeastAllowedSeconds);
    co_await NextFrame();
  } while (currentTime <= timePlay);

  // The local icon is a copy, so the state has to be written to the list for IsComplete to count
  // it.
  listModel.at(index)._state = State::Arrived;
  icon.pointer->SetActive(false);
  CharacterSoundPlay::Instance().PlaySoundScore();
}

// An empty list counts as complete, since 0 equals 0.
bool EffectFlyingCoin::IsComplete() const {
  return std::ranges::count(listModel, State::Arrived, &ModelDetail::_state) == GetNumCoin();
}

void EffectFlyingCoin::SetPosOutScreen(int i) {
  listModel.at(i).pointer->SetPosition(kOffScreen);
  listModel.at(i).pointer->SetActive(false);
}

void EffectFlyingCoin::Clear() {
  // The state is left alone: a stopped icon still reads as Flying until AddWaiting turns it back.
  for (ModelDetail& icon : listModel) std::exchange(icon.currentCoroutine, {}).Stop();
}

void EffectFlyingCoin::ClearList() {
  Clear();
  FBUtils::DisableAllChild(object());
  listModel.clear();
}

}  // namespace lumora
