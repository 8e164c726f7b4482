/*
 * Switches the town between open and closed and keeps the images in step with a local flag. Init
 * sets the flag and binds the buttons. A click on an open town sends the change directly, while on
 * a closed one it opens the popup, whose confirm button sends it. Both ways end in the same
 * request, and the flag and images follow only when it succeeds.
 */
#include "plimora/world/OpenMiboTownUI.h"

#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void OpenMiboTownUI::Init(bool isOpened) {
  _isMiboTownOpened = isOpened;
  UpdateImages();
  InitToggleButton();
}

void OpenMiboTownUI::UpdateImages() {
  SetActive(_on, _isMiboTownOpened);
  SetActive(_off, !_isMiboTownOpened);
  SetActive(_guideUI, !_isMiboTownOpened);
}

void OpenMiboTownUI::InitToggleButton() {
  // A second Init must not bind the clicks twice, or one click would switch the town twice.
  RemoveListeners();
  _toggleButton = gameObject()->GetComponentInChildren<Engine::Button>(true);
  const Engine::Ref<OpenMiboTownUI> self(this);
  if (_toggleButton) {
    _toggleHandle = _toggleButton->onClick.AddListener([self] {
      if (self) self->ToggleIsOn();
    });
  }
  if (_confirmButton) {
    _confirmHandle = _confirmButton->onClick.AddListener([self] {
      if (!self) return;
      // The popup closes without waiting for the server's answer.
      self->SetTownOpenClose().Forget();
      if (self->_notiPopup) self->_notiPopup->CloseUI();
    });
  }
}

void OpenMiboTownUI::RemoveListeners() {
  if (_toggleButton && _toggleHandle) _toggleButton->onClick.RemoveListener(_toggleHandle);
  if (_confirmButton && _confirmHandle) _confirmButton->onClick.RemoveListener(_confirmHandle);
  // Zero stands for no binding, so a second call removes nothing.
  _toggleHandle = _confirmHandle = 0;
}

void OpenMiboTownUI::ToggleIsOn() {
  if (_isMiboTownOpened)
    SetTownOpenClose().Forget();
  else
    ShowNotiPopup();
}

void OpenMiboTownUI::ShowNotiPopup() {
  if (!_notiPopup) return;
  if (!_notiPopup->gameObject()->activeSelf()) _notiPopup->gameObject()->SetActive(true);
  UI::PlimoraUIManager::Instance().OpenUI(_notiPopup.get(), true);
}

Engine::Task<> OpenMiboTownUI::SetTownOpenClose() {
  const Engine::Ref<OpenMiboTownUI> self(this);
  // The wanted value is fixed before the wait. Two calls made before an answer both ask for the
  // same state, so the second does not turn the first one back.
  const bool willChangeTo = !_isMiboTownOpened;
  const bool changed = co_await Network::MiboNetworkManager::Instance().SetTownOpenClose(willChangeTo);
  // This object may be gone by the time the answer comes, so self is tested before the members are
  // touched.
  if (!changed || !self) co_return;
  self->_isMiboTownOpened = willChangeTo;
  self->UpdateImages();
}

void OpenMiboTownUI::Activate() {
  gameObject()->SetActive(true);
  SetActive(_guideUI, !_isMiboTownOpened);
}

void OpenMiboTownUI::Deactivate() {
  gameObject()->SetActive(false);
  // The popup is a separate object, so hiding this one need not take it along.
  if (_notiPopup && _notiPopup->gameObject()->activeSelf()) _notiPopup->CloseUI();
}

}  // namespace Plimora
