/*
 * Plays the phone and the page for the views, which register themselves on waking and unregister
 * on destruction. One shared state holds the live views and the hold flag. Calls that affect a
 * view check its state at once but queue the effect through AnswerView, so callers must let a
 * frame pass before they see it.
 */
#include "engine/platform/WebViewDriver.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/platform/PhoneServices.h"

namespace Engine {
namespace {

struct Views {
  std::vector<Ref<WebView>> live;
  bool hold = false;

  static Views& Get() {
    static Views views;
    // The static initialiser runs once, on the first Get, so the reset hook is added a single
    // time; each reset then empties the list and lifts the hold.
    static bool hooked = (AddResetHook([] { views = Views(); }), true);
    (void)hooked;
    return views;
  }
};

// The view may be gone by the time the phone's answer arrives.
template <class Fn>
void AnswerView(WebView& view, Fn fn) {
  Ref<WebView> target(&view);
  PhoneServices::Answer([target, fn = std::move(fn)] {
    if (target) fn(*target.get());
  });
}

}  // namespace

std::vector<WebView*> WebViewDriver::Views() {
  std::vector<WebView*> out;
  // Before "::" only types and namespaces are looked up, so this names the struct above and not
  // the method being defined.
  for (const Ref<WebView>& view : Views::Get().live)
    if (view) out.push_back(view.get());
  return out;
}

void WebViewDriver::HoldInitialization(bool hold) { Views::Get().hold = hold; }

bool WebViewDriver::IsHoldingInitialization() { return Views::Get().hold; }

int WebViewDriver::InitializeHeld() {
  int count = 0;
  for (WebView* view : Views()) {
    // Views whose answer is already queued are skipped too, so a second call before the next frame
    // returns 0 for them.
    if (view->initialized_ || view->initializing_) continue;
    view->initializing_ = true;
    AnswerView(*view, [](WebView& v) { v.CompleteInitialization(); });
    ++count;
  }
  return count;
}

bool WebViewDriver::FinishLoad(WebView& view, int statusCode) {
  if (!view.loading_) return false;
  AnswerView(view, [statusCode](WebView& v) { v.EndLoad(true, statusCode); });
  return true;
}

bool WebViewDriver::FailLoad(WebView& view, int errorCode) {
  if (!view.loading_) return false;
  AnswerView(view, [errorCode](WebView& v) { v.EndLoad(false, errorCode); });
  return true;
}

void WebViewDriver::Navigate(WebView& view, const std::string& url) {
  AnswerView(view, [url](WebView& v) {
    // The scheme is checked on delivery, so one registered after Navigate but before the next
    // frame still counts.
    if (v.HandlesScheme(url)) {
      v.OnMessageReceived.Invoke(url);
    } else {
      v.Load(url);
    }
  });
}

void WebViewDriver::Register(WebView* view) { Views::Get().live.emplace_back(view); }

void WebViewDriver::Unregister(WebView* view) {
  auto& live = Views::Get().live;
  // Emptied references are swept out along with the view itself.
  std::erase_if(live, [view](const Ref<WebView>& v) { return !v || v.get() == view; });
}

}  // namespace Engine
