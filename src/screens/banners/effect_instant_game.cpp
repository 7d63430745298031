/*
 * Runs the banners along two paths. Daily, relic, high score and notice entries queue in one list
 * and show one at a time; map and event banners are listed too, but start at once. StartIn hands a
 * banner to a routine that brings it in and, unless it is one that stays, takes it out again. An
 * entry keeps its place in the list while its banner shows; PlayOut then removes it, lowers the
 * playing flag and asks for the next.
 */
#include "screens/banners/effect_instant_game.h"

#include <algorithm>

#include "core/tavik/static_function.h"
#include "core/ui/widgets/slide.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "services/audio/character_sound_play.h"

namespace lumora {
namespace {

using Type = EffectInstantGame::TypeEffectInstant;
using enum Type;
using StaticFunction::GetValueColor;

constexpr float kNoticeHoldSeconds = 3;
constexpr float kSlideSeconds = 0.5f;
constexpr Ease kSlideEase = Ease::InOutQuad;
constexpr float kEntryY = 75, kExitY = 30;
constexpr float kHighScoreFontSize = 60;
const Color kPlainText{1, 1, 1, GetValueColor(178)};
const Color kHighScoreText{GetValueColor(81), GetValueColor(199), GetValueColor(76), 1};

float RestingY(Type type) {
  if (type == _FriendChallenge) return -190;
  return type == _SpecialEvent ? -50 : -800;
}

bool Stays(Type type) { return type == _FriendChallenge || type == _SpecialEvent; }
bool TakesTurns(Type type) { return !Stays(type) && type != _ModeMap; }

}  // namespace

LUMORA_COMPONENT(EffectInstantGame);

void EffectInstantGame::Describe(Fields& f) {
  f("_effUnlock", _effUnlock)("_effSpecial", _effSpecial)("_effUnlockMap", _effUnlockMap);
  f("_effUnlockRelic", _effUnlockRelic);
}

void EffectInstantGame::OnStart() {
  // PlayIn fades from the present alpha up to 1, so these have to begin transparent.
  for (const auto& banner :
       {_effUnlock->object(), _effSpecial->object(), _effUnlockMap->object()}) {
    banner->Get<CanvasGroup>()->alpha = 0;
  }
}

void EffectInstantGame::AddDailyChallengeUnlock(std::string text) {
  Enqueue(_UnlockDaily, std::move(text), kHoldSeconds);
}

void EffectInstantGame::AddRelicUnlock(std::string text) {
  Enqueue(_UnlockRelic, std::move(text), kHoldSeconds);
}

void EffectInstantGame::AddNewHighScore(std::string text) {
  Enqueue(_NewHightScore, std::move(text), kHoldSeconds);
}

void EffectInstantGame::AddNotify(std::string text) {
  Enqueue(_NotifyText, std::move(text), kNoticeHoldSeconds);
}

void EffectInstantGame::Enqueue(Type type, std::string text, float holdSeconds) {
  // One hold time is shared by all and is read when a banner has finished coming in, so the latest
  // call sets it for the banner then showing.
  _timeWaiteOut = holdSeconds;
  _listEffect.push_back({type, std::move(text)});
  CheckContinueEffect();
}

void EffectInstantGame::AddUnlockMap() {
  RemoveEffect(_ModeMap);  // A banner that is still showing starts again, and leaves only once.
  _listEffect.push_back({_ModeMap, ""});
  StartIn(_effUnlockMap, _ModeMap);
}

void EffectInstantGame::AddSpecialEvent(int maxRoad, bool isNew) {
  _listEffect.push_back({_SpecialEvent, ""});
  // A new hunt sets up the track and chests afresh; a continued one keeps them and resets just the
  // running state.
  isNew ? _effSpecial->Init(maxRoad) : _effSpecial->SetSetValue();
  StartIn(_effSpecial, _SpecialEvent);
}

void EffectInstantGame::UpdateSpecialEvent(int currentRoad) {
  if (_effSpecial->object()->activeSelf()) _effSpecial->UpdateEvent(currentRoad);
}

void EffectInstantGame::SetEndEvent() {
  if (_effSpecial->object()->activeSelf()) _effSpecial->SetEndEvent();
}

void EffectInstantGame::RemoveEffect(Type type) {
  // Erases the oldest entry of the type and no other. For banners that take turns that is the one
  // showing, so later entries of the same type keep their turn.
  const auto entry = std::ranges::find(_listEffect, type, &Effect::_type);
  if (entry != _listEffect.end()) _listEffect.erase(entry);
}

bool EffectInstantGame::HasEffect(Type type) const {
  return std::ranges::count(_listEffect, type, &Effect::_type) > 0;
}

void EffectInstantGame::SetEndGame() {
  const Ref<EffectInstant> banners[] = {_effUnlock, _effSpecial, _effUnlockMap};
  for (EffectInstant* banner : banners) {
    banner->showing.Stop();
    banner->object()->SetActive(false);
  }
  _listEffect.clear();
  // The routines stopped above will not reach PlayOut, so the flag is settled here. It is true
  // just while a relic banner is still running, and that banner's own PlayOut lowers it.
  _isDownPlaying = _effUnlockRelic->showing.running();
}

void EffectInstantGame::FadeTo(float alpha, bool setNow) {
  const Ref<CanvasGroup> group = object()->Get<CanvasGroup>();
  if (setNow) {
    // A fade still running would overwrite the alpha set here.
    tween::Kill(group);
    group->alpha = alpha;
  } else {
    Refade(group, alpha, kSlideSeconds);
  }
}

void EffectInstantGame::CheckContinueEffect() {
  const auto next = std::ranges::find_if(_listEffect, TakesTurns, &Effect::_type);
  if (_isDownPlaying || next == _listEffect.end()) return;
  // The entry stays in the list while it shows, so this flag is what keeps it from being started
  // twice.
  _isDownPlaying = true;
  SetTextValue(next->_type, next->_text);
  if (next->_type == _UnlockRelic) return StartIn(_effUnlockRelic, _UnlockRelic);
  StartIn(_effUnlock, next->_type);
}

void EffectInstantGame::SetTextValue(Type type, const std::string& text) {
  if (type == _UnlockRelic) return;
  Text& line = *_effUnlock->_txtUnlock;
  if (type == _NewHightScore) line.size = kHighScoreFontSize;
  // Set for each text, because daily, high score and notice entries share this line.
  line.color = type == _NewHightScore ? kHighScoreText : kPlainText;
  line.text = text;
}

void EffectInstantGame::StartIn(Ref<EffectInstant> effect, Type type) {
  if (type == _FriendChallenge) _isFriendChallenge = true;
  // Stopping the earlier routine keeps two of them from moving the same banner.
  effect->showing.Stop();
  effect->showing = StartRoutine(PlayIn(effect, type, !Stays(type)));
}

Routine EffectInstantGame::PlayIn(Ref<EffectInstant> effect, Type type, bool outNow) {
  while (HasEffect(_FriendChallenge) && _isDownPlaying) co_await NextFrame();
  const Ref<Object> banner = effect->object();
  banner->SetActive(true);
  if (type != _UnlockRelic) {
    banner->Get<UiRect>()->SetAnchoredY(kEntryY);
    SlideY(banner->Get<UiRect>(), RestingY(type), kSlideSeconds, kSlideEase);
  }
  Refade(banner->Get<CanvasGroup>(), 1, kSlideSeconds, kSlideEase);
  co_await Seconds(kSlideSeconds);

  if (type == _FriendChallenge) _isFriendChallenge = false;
  if (!outNow) co_return;
  CharacterSoundPlay::Instance().PlaySoundQuestComplete();
  // A notice with nothing queued behind it takes 0.5 s to come in, 3 s on show and 0.5 s to leave,
  // 4 s in all.
  co_await Seconds(_timeWaiteOut);
  co_await PlayOut(effect, type);
}

Routine EffectInstantGame::PlayOut(Ref<EffectInstant> effect, Type type) {
  const Ref<Object> banner = effect->object();
  if (type != _UnlockRelic) SlideY(banner->Get<UiRect>(), kExitY, kSlideSeconds, kSlideEase);
  // The slide lasts as long as this fade, so waiting for the fade covers both.
  co_await Refade(banner->Get<CanvasGroup>(), 0, kSlideSeconds, kSlideEase);
  banner->SetActive(false);
  // Emptied before CheckContinueEffect, which may start this same banner again: StartIn would
  // otherwise call Stop on the routine that is still running here.
  effect->showing = {};
  RemoveEffect(type);
  if (TakesTurns(type)) _isDownPlaying = false;
  CheckContinueEffect();
}

}  // namespace lumora
