// MemberPopups: the common popups of the member service: plain notices, warnings, accept-or-decline
// questions, and texts that carry a user's name (escaped, since names are user text). Each does
// nothing without a popup canvas. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "plimora/ui/UIAction.h"

namespace Plimora {

namespace UI {
class PlimoraUICommonPopup;
}

class MemberPopups {
 public:
  static constexpr const char* kSystemError = "시스템 오류로 인해\n 실패하였습니다.";
  static constexpr const char* kAskAdministrator = "계속해서 오류가 발생하면\n시스템 관리자에게 문의하세요.";

  // The format's "{0}" filled with the name as plain text.
  static std::string Named(std::string_view format, std::string_view name);
  static void ShowWarning(const std::string& content, const std::string& semicontent);
  // A plain notice; completes when it closes.
  static Engine::Task<> Notice(std::string content);
  // "수락" runs accept, "거절" decline; null without a popup canvas.
  static UI::PlimoraUICommonPopup* Ask(const std::string& content, const std::string& semicontent, UI::UIAction accept,
                                       UI::UIAction decline);
};

}  // namespace Plimora
