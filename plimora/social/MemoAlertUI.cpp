/*
 * Fills the alert with the sender's escaped nickname and holds the caller's action until confirm
 * is pressed.
 */
#include "plimora/social/MemoAlertUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/core/TextFormat.h"

namespace Plimora {

void MemoAlertUI::Show(const std::optional<UserData>& userData, std::function<void()> confirmAction) {
  // Returns before anything is stored, so an earlier text and action stay as they were.
  if (!userData) return;
  // The nickname is the user's own text: its markup is shown, never applied.
  const std::string nickname = Engine::RichTextMarkup::Escape(userData->nickname.value_or(""));
  if (_userText) _userText->SetText(TextFormat::Format(kAlertText, {nickname}));
  _onClickConfirmAction = std::move(confirmAction);
  gameObject()->SetActive(true);
}

void MemoAlertUI::OnClickConfirmBtn() {
  // Taken out of the member before it runs, so a second press finds nothing to call.
  std::function<void()> action = std::move(_onClickConfirmAction);
  _onClickConfirmAction = {};
  if (action) action();
  gameObject()->SetActive(false);
}

}  // namespace Plimora
