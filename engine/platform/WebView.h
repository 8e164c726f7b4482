// WebView: the in-app web view, a component placed on a canvas: initialised by the phone shortly
// after it wakes (awaitable), it loads addresses, tells when the next page load ends, is shown and
// hidden, scrolls by dragging, and sits in the rectangle given by its offsets at the canvas's
// reference resolution. Navigations to a scheme the app registered are not loaded but delivered to
// the app as messages. This is the headless stand-in: the page's side (load ends, navigations) is
// played by WebViewDriver, and every answer reaches the view on the main thread in the next frame.
// Owned by its game object; main thread only.
//
//   co_await view->WaitUntilInitialized();
//   view->SetDragMode(Engine::WebViewDragMode::DragToScroll);
//   view->Load(url);
//   if (co_await view->WaitForPageLoad()) view->Show();
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

namespace Engine {

enum class WebViewDragMode { Disabled, DragToScroll, DragWindow };

class WebView : public Behaviour {
 public:
  WebView() = default;
  // A copy is a new native view: it keeps the settings and starts uninitialised, without a page.
  WebView(const WebView& other);

  bool IsInitialized() const { return initialized_; }
  // Completes on the main thread once the phone has set the view up; at once when it has.
  // Cancelled when the view is destroyed first.
  Task<void> WaitUntilInitialized();

  void Load(std::string url);
  const std::string& Url() const { return url_; }
  bool IsLoading() const { return loading_; }
  // Completes when the page load under way (or the next one) ends: true when the page finished,
  // false when it failed. Cancelled when the view is destroyed first.
  Task<bool> WaitForPageLoad();

  void Show() { visible_ = true; }
  void Hide() { visible_ = false; }
  bool IsVisible() const { return visible_; }

  WebViewDragMode DragMode() const { return dragMode_; }
  void SetDragMode(WebViewDragMode mode) { dragMode_ = mode; }
  // Offsets of the view's rectangle from its anchors, in canvas units.
  Vector2 OffsetMin() const { return offsetMin_; }
  Vector2 OffsetMax() const { return offsetMax_; }
  void SetRectOffsets(Vector2 offsetMin, Vector2 offsetMax) { offsetMin_ = offsetMin, offsetMax_ = offsetMax; }
  // The canvas units' reference resolution, by which the offsets map onto the screen.
  Vector2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }

  // Schemes without "://", compared without case.
  void AddUrlScheme(std::string scheme);
  bool HandlesScheme(const std::string& url) const;
  // A navigation to a registered scheme, with its whole address.
  Event<std::string> OnMessageReceived;
  // Each page load's end: the address and the status code (the error code of a failed load).
  Event<std::string, int> OnPageFinished;

  void Awake() override;
  void OnDestroy() override;

 private:
  friend class WebViewDriver;
  void CompleteInitialization();
  void EndLoad(bool finished, int code);

  bool initialized_ = false;
  bool initializing_ = false;
  std::vector<TaskCompletionSource<void>> initWaiters_;
  std::string url_;
  bool loading_ = false;
  std::vector<TaskCompletionSource<bool>> loadWaiters_;
  bool visible_ = false;
  WebViewDragMode dragMode_ = WebViewDragMode::Disabled;
  Vector2 offsetMin_{0, 0}, offsetMax_{0, 0};
  Vector2 referenceResolution_{0, 0};
  std::set<std::string> schemes_;
};

}  // namespace Engine
