// The popups of the callback client, made by the UI manager as common popups.
#include "engine/core/Log.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/NativeUtility.h"
#include "plimora/core/StringDefine.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora::Network {
namespace {

using UI::PlimoraUICommonPopup;

// Null, logged, when the UI has no popup to give (no scene loaded yet).
PlimoraUICommonPopup* RequestPopup(const std::string& content) {
  // The manager is asked anew for each popup, so no pointer is kept between calls; the three
  // methods below all come through here and each must test for null.
  PlimoraUICommonPopup* popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup();
  if (!popup) Engine::Debug::LogError("[NetworkManager] no common popup for: " + content);
  return popup;
}

}  // namespace

void NetworkManager::ShowCommonPopup(std::string content, std::function<void()> onConfirm) {
  using namespace UI;
  PlimoraUICommonPopup* popup = RequestPopup(content);
  // Without a popup, onConfirm is dropped and never runs, so the caller gets no sign beyond the
  // logged content.
  if (!popup) return;
  (popup | setContent(content) | addConfirmButtonClicked(UIAction(std::move(onConfirm))))->Show();
}

void NetworkManager::ShowWarningPopup(std::string content, std::string semicontent) {
  using namespace UI;
  // Only the content reaches the log when no popup is given; semicontent is then lost.
  PlimoraUICommonPopup* popup = RequestPopup(content);
  if (!popup) return;
  (popup | setOption<PlimoraUICommonPopup::WarningOptions>() | setContent(content) | setSemicontent(semicontent))
      ->Show();
}

// postRetry runs on the confirm button, which is labelled as the retry, while the cancel button
// quits the application. Exchange passes a closure here that sends the same call again.
void NetworkManager::ShowNetworkErrorPopup(std::function<void()> postRetry) {
  using namespace UI;
  // Made once as a string because both the log line and the popup use it.
  const std::string content(StringDefine::FAIL_NETWORK_REQUEST);
  PlimoraUICommonPopup* popup = RequestPopup(content);
  if (!popup) return;
  (popup | setContent(content) | setConfirmButtonText(std::string(StringDefine::BTN_RETRY)) |
   setCancelButtonText(std::string(StringDefine::BTN_QUIT)) | showCancelButton() |
   addConfirmButtonClicked(UIAction(std::move(postRetry))) | addCancelButtonClicked([] { NativeUtility::Quit(); }))
      ->Show();
}

}  // namespace Plimora::Network
