// CommonPopups: the one-line message popups of the sign-in and account screens: a common popup with
// its content (and a second line when given), shown at once; a missing popup canvas is logged.
// Static; main thread only.
//
//   CommonPopups::Show(StringDefine::SERVER_TROUBLE);
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {

class CommonPopups {
 public:
  // Null (logged) when the scene has no popup canvas; otherwise shown.
  static UI::PlimoraUICommonPopup* Show(std::string_view content, std::string_view semicontent = {}) {
    UI::PlimoraUICommonPopup* popup = Make(content, semicontent);
    if (popup) popup->Show();
    return popup;
  }
  // The same, not shown yet, for callers that add buttons.
  static UI::PlimoraUICommonPopup* Make(std::string_view content, std::string_view semicontent = {}) {
    using namespace UI;
    PlimoraUICommonPopup* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() |
                                  setContent(std::string(content));
    if (!popup) {
      Engine::Debug::LogError("[CommonPopups] no common popup for: " + std::string(content));
      return nullptr;
    }
    if (!semicontent.empty()) popup->SetSemicontent(std::string(semicontent));
    return popup;
  }
};

}  // namespace Plimora
