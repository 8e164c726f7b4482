/*
 * Keeps the view's state and turns the phone's and page's answers into completed tasks and events.
 * Awake registers the view with WebViewDriver and queues its set-up, whose answer runs
 * CompleteInitialization; Load only records an address and marks it loading until EndLoad arrives.
 * Callers that wait are parked in two vectors of completion sources, which are emptied on
 * completion or on destruction.
 */
#include "engine/platform/WebView.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/platform/PhoneServices.h"
#include "engine/platform/WebViewDriver.h"

namespace Engine {
namespace {

// The unsigned char parameter matters: std::tolower is undefined for negative values, which a
// plain char above 127 can be.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

// A member added to the class must be listed here too, or copies silently start with its default.
WebView::WebView(const WebView& other)
    : Behaviour(other),
      OnMessageReceived(other.OnMessageReceived),
      OnPageFinished(other.OnPageFinished),
      visible_(other.visible_),
      dragMode_(other.dragMode_),
      offsetMin_(other.offsetMin_),
      offsetMax_(other.offsetMax_),
      referenceResolution_(other.referenceResolution_),
      schemes_(other.schemes_) {}

Task<void> WebView::WaitUntilInitialized() {
  TaskCompletionSource<void> done;
  if (initialized_) {
    done.TrySetResult();
  } else {
    initWaiters_.push_back(done);
  }
  return done.GetTask();
}

void WebView::Load(std::string url) {
  url_ = std::move(url);
  loading_ = true;
}

Task<bool> WebView::WaitForPageLoad() {
  TaskCompletionSource<bool> done;
  loadWaiters_.push_back(done);
  return done.GetTask();
}

void WebView::AddUrlScheme(std::string scheme) { schemes_.insert(Lower(std::move(scheme))); }

bool WebView::HandlesScheme(const std::string& url) const {
  const auto colon = url.find("://");
  return colon != std::string::npos && schemes_.count(Lower(url.substr(0, colon))) > 0;
}

void WebView::Awake() {
  WebViewDriver::Register(this);
  // Returning with initializing_ still false is what lets InitializeHeld pick this view up later.
  if (WebViewDriver::IsHoldingInitialization()) return;
  initializing_ = true;
  Ref<WebView> self(this);
  PhoneServices::Answer([self] {
    if (self) self->CompleteInitialization();
  });
}

void WebView::OnDestroy() {
  WebViewDriver::Unregister(this);
  // Dropping the sources cancels what still waits on them.
  initWaiters_.clear();
  loadWaiters_.clear();
}

void WebView::CompleteInitialization() {
  initializing_ = false;
  if (initialized_) return;
  initialized_ = true;
  // Taken out first, so a waiter added while these complete does not change the vector being
  // walked.
  auto waiters = std::move(initWaiters_);
  initWaiters_.clear();
  for (auto& waiter : waiters) waiter.TrySetResult();
}

void WebView::EndLoad(bool finished, int code) {
  loading_ = false;
  // Taken before the event fires: a handler that calls Load and WaitForPageLoad then waits for its
  // own load, not for this one.
  auto waiters = std::move(loadWaiters_);
  loadWaiters_.clear();
  OnPageFinished.Invoke(url_, code);
  for (auto& waiter : waiters) waiter.TrySetResult(finished);
}

}  // namespace Engine
