// HarlinInteractionPopup: the popup of one county promotion board, with links and videos about the
// county. Each board's popup is a template of its own, "HarlinInteractionPopup_{0}" with the board's
// index, whose buttons call the operations below with their address or asset seq no. The content text
// doubles as the web view's title. Owned by its GameObject on the popup canvas; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "plimora/ui/PlimoraUIPopupBase.h"

namespace Plimora {

class HarlinInteractionPopup : public UI::PlimoraUIPopupBase {
 public:
  static constexpr const char* kNamePrefix = "HarlinInteractionPopup_";
  static constexpr const char* kBlueprintFolder = "_Local/Blueprints/UI/Popup/";

  // Set on the template: links open in the app's web view, else in the phone's browser.
  bool showWebView = true;

  HarlinInteractionPopup() = default;
  HarlinInteractionPopup(const HarlinInteractionPopup& other) = default;

  static std::string PopupName(std::int32_t popupIndex) { return kNamePrefix + std::to_string(popupIndex); }

  void OpenUrlUsingSetting(const std::string& url);
  void ShowWebView(const std::string& url);
  // The popup stays open.
  void OpenUrl(const std::string& url);
  void PlayVideoFromUrl(const std::string& url);
  void PlayVideoFromAssetSeqNo(std::int32_t assetSeqNo);

  // The boards' popups as the edition ships them.
  static void RegisterTemplates();
};

}  // namespace Plimora
