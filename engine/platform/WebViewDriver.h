// WebViewDriver: the phone's and the page's side of every WebView in a headless run: the live
// views, whether the phone holds their initialisation back, the end of a page load (finished or
// failed), and navigations the page makes itself (a link, a script, a return address). Each answer
// is given on the phone's thread and reaches the view in the next frame. Cleared when the engine
// resets. Main thread only.
//
//   Engine::WebView* view = Engine::WebViewDriver::Views().back();
//   Engine::WebViewDriver::FinishLoad(*view);
//   Engine::WebViewDriver::Navigate(*view, "plimora://done?code=1");
//   engine.Frames(1);
#pragma once

#include <string>
#include <vector>

#include "engine/platform/WebView.h"

namespace Engine {

class WebViewDriver {
 public:
  // The views that woke and are not destroyed, oldest first.
  static std::vector<WebView*> Views();

  // While held, views that wake wait for InitializeHeld instead of being set up in the next frame.
  static void HoldInitialization(bool hold);
  static bool IsHoldingInitialization();
  // Sets up every view still waiting; the number of them.
  static int InitializeHeld();

  // The page load under way ends; false when the view is not loading.
  static bool FinishLoad(WebView& view, int statusCode = 200);
  static bool FailLoad(WebView& view, int errorCode);
  // The page goes to an address: a registered scheme reaches the app's OnMessageReceived, anything
  // else starts loading it in the view.
  static void Navigate(WebView& view, const std::string& url);

 private:
  friend class WebView;
  static void Register(WebView* view);
  static void Unregister(WebView* view);
};

}  // namespace Engine
