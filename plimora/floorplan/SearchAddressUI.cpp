/*
 * Ties the request buttons to the address field: Awake listens for changes of the text and Start
 * applies the state for the text already there. Titles depend on the home kind.
 */
#include "plimora/floorplan/SearchAddressUI.h"

#include "plimora/backend/NetworkManager.h"

namespace Plimora {

void SearchAddressUI::Awake() {
  if (_addr)
    _addr->onValueChanged.AddListener([self = Engine::Ref<SearchAddressUI>(this)](const std::string& text) {
      if (self) self->OnChangeAddressField(text);
    });
}

void SearchAddressUI::Start() {
  // The listener hears only of changes, so the initial text is handled here.
  OnChangeAddressField(Addr());
  const bool signedIn = Network::NetworkManager::Instance()->IsSignIn();
  if (_signinObj) _signinObj->SetActive(signedIn);
  if (_signOutObj) _signOutObj->SetActive(!signedIn);
}

void SearchAddressUI::SetTitle(HomeKind targetHomeKind) {
  // Every kind other than SingleHome gets the ground texts.
  const bool single = targetHomeKind == HomeKind::SingleHome;
  if (_titleText) _titleText->SetText(single ? kSingleTitle : kGroundTitle);
  if (_subTitleText) _subTitleText->SetText(single ? kSingleSubTitle : kGroundSubTitle);
}

void SearchAddressUI::RefreshUI() {
  // Clearing the field also disables the request buttons, through the listener.
  if (_addr) _addr->SetText("");
}

void SearchAddressUI::OnChangeAddressField(const std::string& text) { SetReqBtnInteractable(!text.empty()); }

void SearchAddressUI::SetReqBtnInteractable(bool value) {
  for (const Engine::Ref<Engine::Button>& button : _requestBtn)
    if (button) button->SetInteractable(value);
}

}  // namespace Plimora
