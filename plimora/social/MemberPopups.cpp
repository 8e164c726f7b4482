/*
 * Builds the member service's popups by piping one requested common popup through a chain of
 * options. ShowWarning() and Notice() also show it, and Notice() waits for it to close, while
 * Ask() hands the configured popup back.
 */
#include "plimora/social/MemberPopups.h"

#include <utility>

#include "engine/ui/RichTextMarkup.h"
#include "plimora/core/TextFormat.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {

// Only the name is escaped, so markup in the format still applies. Escaping comes before the fill,
// as afterwards the two could not be told apart.
std::string MemberPopups::Named(std::string_view format, std::string_view name) {
  const std::string escaped = Engine::RichTextMarkup::Escape(name);
  return TextFormat::Format(format, {escaped});
}

void MemberPopups::ShowWarning(const std::string& content, const std::string& semicontent) {
  using namespace UI;
  PlimoraUICommonPopup* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() |
                                setOption<PlimoraUICommonPopup::WarningOptions>() | setContent(content) |
                                setSemicontent(semicontent);
  if (popup) popup->Show();
}

// The content is taken by value, so the coroutine owns its text even if the caller's string is
// gone before it finishes.
Engine::Task<> MemberPopups::Notice(std::string content) {
  using namespace UI;
  PlimoraUICommonPopup* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() | setContent(content);
  if (!popup) co_return;
  Engine::Task<> closed = popup->ShowAsync({});
  co_await closed;
}

// Calls no Show() itself: showing the returned popup is left to the caller, who must check it for
// null first.
UI::PlimoraUICommonPopup* MemberPopups::Ask(const std::string& content, const std::string& semicontent,
                                            UI::UIAction accept, UI::UIAction decline) {
  using namespace UI;
  return PlimoraUIManager::Instance().RequestGetCommonPopup() | setContent(content) | setSemicontent(semicontent) |
         showCancelButton() | setConfirmButtonText("수락") | setCancelButtonText("거절") |
         addConfirmButtonClicked(std::move(accept)) | addCancelButtonClicked(std::move(decline));
}

}  // namespace Plimora
