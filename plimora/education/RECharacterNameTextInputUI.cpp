/*
 * Reads and clears the nickname page's inputs and opens its two consent documents in the web view.
 */
#include "plimora/education/RECharacterNameTextInputUI.h"

#include <optional>

#include "plimora/core/Setting.h"
#include "plimora/media/MiboWebView.h"

namespace Plimora {
namespace {

// Does nothing when the document has no URL or there is no web view. The flag goes to the web view
// unchanged: false for the service terms, true for the personal-information document.
void ShowSignUpDocument(const Setting::Document& document, bool forceHideInteractionButton) {
  std::optional<std::string> url = Setting::DocumentUrl(document);
  MiboWebView* view = MiboWebView::Instance();
  if (!url || !view) return;
  view->ShowWebPage(std::move(*url), std::string(document.title), forceHideInteractionButton, {});
}

}  // namespace

std::string RECharacterNameTextInputUI::CharacterName() const {
  const Engine::InputField* field = _characterName ? _characterName->InputField() : nullptr;
  // A missing field reads the same as an empty one.
  return field ? field->text() : std::string();
}

void RECharacterNameTextInputUI::Clear() {
  if (_agreeService) _agreeService->Clear();
  if (_agreePersonal) _agreePersonal->Clear();
  if (_characterName) _characterName->Clear();
}

void RECharacterNameTextInputUI::ShowServicePermission() { ShowSignUpDocument(Setting::kService, false); }

void RECharacterNameTextInputUI::ShowPersonalPermission() { ShowSignUpDocument(Setting::kPersonal, true); }

}  // namespace Plimora
