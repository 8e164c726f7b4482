/*
 * Runs a speech-bubble guide as a timed sequence. ShowGuide checks the schedule, stops a running
 * guide and starts RunGuide, which fades each item in, holds it, fades it out and waits before the
 * next. The cancellation source stands for the current guide, and HideGuide cancels it.
 * PlayerPrefs keeps, per guide id, the day it was last let through. Awake must store the
 * background picture before a guide changes it, because that picture is put back afterwards.
 */
#include "plimora/ui/ActionUIButtonGuideHandler.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <utility>

#include "engine/async/TaskErrors.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/store/PlayerPrefs.h"

namespace Plimora::UI {
namespace {

// The null sprite means that an item made from text alone leaves the background picture unchanged.
std::vector<ActionUIButtonGuideHandler::GuideInfoItem> ItemsOf(const std::vector<std::string>& texts) {
  std::vector<ActionUIButtonGuideHandler::GuideInfoItem> items;
  items.reserve(texts.size());
  for (const std::string& text : texts) items.push_back({text, ActionUIButtonGuideHandler::kDefaultDuration, nullptr});
  return items;
}

// Turns a backslash followed by the letter n, two characters in the text, into one real line
// break. The search goes on at the next position, just past the inserted character.
std::string WithLineBreaks(std::string text) {
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
    text.replace(at, 2, "\n");
  return text;
}

}  // namespace

// ---- records ----------------------------------------------------------------------------------

ActionUIButtonGuideHandler::GuideInfo ActionUIButtonGuideHandler::CreateAdayGuideInfo(
    std::string guideID, float spacing, std::vector<GuideInfoItem> guideInfos) {
  // The fields are filled by position: type, id, items, spacing. The parameters come in another
  // order, so take care when changing either.
  return {GuideTypes::Aday, std::move(guideID), std::move(guideInfos), spacing};
}
ActionUIButtonGuideHandler::GuideInfo ActionUIButtonGuideHandler::CreateAdayGuideInfo(
    std::string guideID, std::vector<GuideInfoItem> guideInfos) {
  return CreateAdayGuideInfo(std::move(guideID), kDefaultSpacing, std::move(guideInfos));
}
ActionUIButtonGuideHandler::GuideInfo ActionUIButtonGuideHandler::CreateAdayGuideInfo(
    std::string guideID, float spacing, const std::vector<std::string>& guideTexts) {
  return CreateAdayGuideInfo(std::move(guideID), spacing, ItemsOf(guideTexts));
}
ActionUIButtonGuideHandler::GuideInfo ActionUIButtonGuideHandler::CreateAdayGuideInfo(
    std::string guideID, const std::vector<std::string>& guideTexts) {
  return CreateAdayGuideInfo(std::move(guideID), kDefaultSpacing, ItemsOf(guideTexts));
}
ActionUIButtonGuideHandler::GuideInfo ActionUIButtonGuideHandler::CreateAlwaysGuideInfo(
    float spacing, std::vector<GuideInfoItem> guideInfos) {
  // The id may stay empty here because PassesSchedule accepts this type before it builds a key.
  return {GuideTypes::Always, {}, std::move(guideInfos), spacing};
}
ActionUIButtonGuideHandler::GuideInfo ActionUIButtonGuideHandler::CreateAlwaysGuideInfo(
    std::string guideID, std::vector<GuideInfoItem> guideInfos) {
  return {GuideTypes::Always, std::move(guideID), std::move(guideInfos), kDefaultSpacing};
}
ActionUIButtonGuideHandler::GuideInfo ActionUIButtonGuideHandler::CreateAlwaysGuideInfo(
    float spacing, const std::vector<std::string>& guideTexts) {
  return CreateAlwaysGuideInfo(spacing, ItemsOf(guideTexts));
}
ActionUIButtonGuideHandler::GuideInfo ActionUIButtonGuideHandler::CreateAlwaysGuideInfo(
    const std::vector<std::string>& guideTexts) {
  return CreateAlwaysGuideInfo(kDefaultSpacing, ItemsOf(guideTexts));
}

// ---- schedule ---------------------------------------------------------------------------------

std::string ActionUIButtonGuideHandler::Today() {
  const Engine::LocalDateTime today = Engine::WallClock::Today();
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", today.year, today.month, today.day);
  return text;
}

// Passing has a side effect: it stores today's date under the guide's key, so asking twice on one
// day gives true and then false for an Aday guide. Call it only when the guide will really be
// shown. For Once, a stored value of whatever day blocks the guide; for Aday, only today's does.
bool ActionUIButtonGuideHandler::PassesSchedule(const GuideInfo& guideInfo) {
  if (guideInfo.GuideType == GuideTypes::Always) return true;
  const std::string key = guideInfo.GuideID + kKeySuffix;
  const std::string today = Today();
  if (Engine::PlayerPrefs::HasKey(key)) {
    if (guideInfo.GuideType == GuideTypes::Once) return false;
    if (Engine::PlayerPrefs::GetString(key) == today) return false;
  }
  Engine::PlayerPrefs::SetString(key, today);
  return true;
}

double ActionUIButtonGuideHandler::WholeMilliseconds(float seconds) {
  // The cast cuts toward zero: 0.0129 seconds is 12.9 milliseconds, becomes 12 and returns as
  // 0.012 seconds.
  return static_cast<double>(static_cast<std::int64_t>(seconds * 1000.0f)) / 1000.0;
}

// ---- showing ----------------------------------------------------------------------------------

Engine::Task<> ActionUIButtonGuideHandler::ShowGuide(GuideInfo& guideInfo) {
  // Without an id, all such guides would share one key made of the suffix alone and block each
  // other. The type is changed in the caller's own record, which is passed by reference.
  if (guideInfo.GuideType != GuideTypes::Always && guideInfo.GuideID.empty()) {
    Engine::Debug::LogWarning(kNoGuideIdWarning);
    guideInfo.GuideType = GuideTypes::Always;
  }
  // This comes before HideGuide so that a guide refused by its schedule leaves the one now showing
  // alone.
  if (!PassesSchedule(guideInfo)) return Engine::CompletedTask();
  HideGuide();
  _cancellationTokenSource = std::make_unique<Engine::CancellationTokenSource>();
  return RunGuide(guideInfo.GuideInfos, guideInfo.Spacing, _cancellationTokenSource->Token());
}

void ActionUIButtonGuideHandler::HideGuide() {
  if (_cancellationTokenSource) {
    _cancellationTokenSource->Cancel();
    _cancellationTokenSource.reset();
    // The stopped guide notices only at its next wait, after a new guide may have set its own
    // picture: it leaves the picture alone, so it is put back here.
    RestoreOriginSprite();
  }
  SetAlpha(0);
}

// Items and token are taken by value because the coroutine keeps running after ShowGuide returns;
// references to the caller's record could dangle.
Engine::Task<> ActionUIButtonGuideHandler::RunGuide(std::vector<GuideInfoItem> items, float spacing,
                                                    Engine::CancellationToken token) {
  bool cancelled = false;
  std::exception_ptr failure;
  try {
    for (std::size_t i = 0; i < items.size(); ++i) {
      Engine::Task<> item = _ShowGuideInternal(std::move(items[i]), token);
      co_await item;
      // The spacing lies between items only: three items give two waits, and the guide ends right
      // after the last fade.
      if (i + 1 == items.size()) break;
      auto wait = Engine::Delay(WholeMilliseconds(spacing), token);
      co_await wait;
    }
  } catch (const Engine::OperationCanceledException&) {
    cancelled = true;
  } catch (...) {
    // The failure is held until the picture has been restored and is then rethrown to whoever
    // awaits the guide.
    failure = std::current_exception();
  }
  // A stopped guide touches nothing more: its handler may be gone, and HideGuide restored the picture.
  if (cancelled) co_return;
  RestoreOriginSprite();
  if (failure) std::rethrow_exception(failure);
}

Engine::Task<> ActionUIButtonGuideHandler::_ShowGuideInternal(GuideInfoItem item, Engine::CancellationToken token) {
  // An empty text leaves the previous item's words in the bubble.
  if (!item.guideText.empty() && _guideText) _guideText->SetText(WithLineBreaks(item.guideText));
  if (item.backgroundSprite && _backgroundImage) _backgroundImage->SetSprite(item.backgroundSprite);
  Engine::Task<> fadeIn = FadeIn(token);
  co_await fadeIn;
  // The duration covers only the time at full alpha; both fades come on top of it.
  auto hold = Engine::Delay(WholeMilliseconds(item.duration), token);
  co_await hold;
  Engine::Task<> fadeOut = FadeOut(token);
  co_await fadeOut;
  // Restoring after each item keeps its picture from carrying over to a next item that has none of
  // its own.
  RestoreOriginSprite();
}

// The alpha is counted here rather than read back, so a template without a canvas still ends.
Engine::Task<> ActionUIButtonGuideHandler::FadeIn(Engine::CancellationToken token) {
  float alpha = 0;
  SetAlpha(alpha);
  while (alpha < 1) {
    // The cap makes alpha end at exactly 1. With a steady deltaTime of 0.3 it goes 0.3, 0.6, 0.9,
    // 1, which takes four frames.
    alpha = std::min(1.0f, alpha + Engine::Time::deltaTime());
    SetAlpha(alpha);
    auto frame = Engine::NextFrame(token);
    co_await frame;
  }
}

Engine::Task<> ActionUIButtonGuideHandler::FadeOut(Engine::CancellationToken token) {
  float alpha = 1;
  SetAlpha(alpha);
  while (alpha > 0) {
    // The floor at 0 ends the loop with the bubble fully transparent, however long the last frame
    // was.
    alpha = std::max(0.0f, alpha - Engine::Time::deltaTime());
    SetAlpha(alpha);
    auto frame = Engine::NextFrame(token);
    co_await frame;
  }
}

void ActionUIButtonGuideHandler::SetAlpha(float alpha) {
  if (guideCanvas) guideCanvas->SetAlpha(alpha);
}

void ActionUIButtonGuideHandler::RestoreOriginSprite() {
  if (_backgroundImage) _backgroundImage->SetSprite(_originSprite);
}

void ActionUIButtonGuideHandler::Awake() {
  if (_backgroundImage) _originSprite = _backgroundImage->sprite();
}

// Cancelling here makes a guide that is still waiting leave through its cancelled path, which
// touches no members of this handler.
void ActionUIButtonGuideHandler::OnDestroy() { HideGuide(); }

}  // namespace Plimora::UI
