/*
 * Takes a meeting name and announces the meeting, making sure first that the user's town is
 * public. A confirm click fetches the own town: an open one leads straight to GenerateRoom, a
 * closed one to a popup whose confirmation opens the town and then goes the same way. The user may
 * close the panel during any of these waits, so the steps hold a Ref and test it before touching
 * the panel again.
 */
#include "plimora/world/MiboTogetherRegisterRoomPanel.h"

#include "engine/core/GameObject.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PlimoraUIPanelBase.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {
namespace {

using Network::MiboNetworkManager;

void ShowMessage(const std::string& text) {
  using namespace UI;
  if (PlimoraUICommonPopup* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() | setContent(text))
    popup->Show();
}

}  // namespace

void MiboTogetherRegisterRoomPanel::Awake() {
  if (_generateInputField)
    _generateInputField->onValueChanged.AddListener([self = Engine::Ref<MiboTogetherRegisterRoomPanel>(this)](
                                                        const std::string& text) {
      if (self) self->OnInputFieldValueChanged(text);
    });
}

void MiboTogetherRegisterRoomPanel::OnEnable() {
  // Added on each opening and removed in OnDisable, so reopening the page does not make one click
  // register twice. The input listener is added once, in Awake.
  if (_confirmButton)
    confirmListener_ = _confirmButton->onClick.AddListener([self = Engine::Ref<MiboTogetherRegisterRoomPanel>(this)] {
      if (self) self->OnConfirmButtonClicked();
    });
  // Text left from an earlier opening raises no change event, so the button's state is worked out
  // here.
  OnInputFieldValueChanged(RoomName());
}

void MiboTogetherRegisterRoomPanel::OnDisable() {
  if (_confirmButton && confirmListener_) _confirmButton->onClick.RemoveListener(confirmListener_);
  confirmListener_ = 0;
}

void MiboTogetherRegisterRoomPanel::OnInputFieldValueChanged(const std::string& text) {
  if (_confirmButton) _confirmButton->SetInteractable(!text.empty());
}

void MiboTogetherRegisterRoomPanel::OnBackButtonClicked() { gameObject()->SetActive(false); }

void MiboTogetherRegisterRoomPanel::OnConfirmButtonClicked() {
  // The button is off for an empty name, but a click may come another way.
  if (RoomName().empty()) return;
  Register(this).Forget();
}

Engine::Task<> MiboTogetherRegisterRoomPanel::Register(Engine::Ref<MiboTogetherRegisterRoomPanel> self) {
  const std::int32_t own = MiboNetworkManager::Instance().GetUserData().userSeqNo();
  std::optional<Network::ResGetTown> town = co_await MiboNetworkManager::Instance().GetTown(std::to_string(own));
  // Without a town record nothing is announced and no message appears.
  if (!town || !self) co_return;
  if (town->userTownOpenYn == 'Y') {
    co_await self->GenerateRoom();
    co_return;
  }
  using namespace UI;
  UIAction openAndGenerate = [self] {
    if (self) OpenTownThenGenerate(self).Forget();
  };
  PlimoraUICommonPopup* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() | setContent(kMustOpenTown) |
                                setSemicontent(kOpenTownAndRegister) | addConfirmButtonClicked(openAndGenerate) |
                                showCancelButton();
  if (popup) popup->Show();
}

Engine::Task<> MiboTogetherRegisterRoomPanel::OpenTownThenGenerate(Engine::Ref<MiboTogetherRegisterRoomPanel> self) {
  // If the town cannot be opened, the registration stops here.
  const bool opened = co_await MiboNetworkManager::Instance().SetTownOpenClose(true);
  if (opened && self) co_await self->GenerateRoom();
}

Engine::Task<> MiboTogetherRegisterRoomPanel::GenerateRoom() {
  // A member coroutine does not keep its object alive, so the Ref is taken before the first wait.
  Engine::Ref<MiboTogetherRegisterRoomPanel> self(this);
  // The name is read now, not at the click, so it is whatever the field holds after the town check
  // and popup.
  const bool created = co_await MiboNetworkManager::Instance().CreateGroupRoom(RoomName());
  // A failure leaves the page open with its text, ready for another try.
  if (!created) {
    ShowMessage(kRegisterFailed);
    co_return;
  }
  ShowMessage(kRegistered);
  if (!self) co_return;
  if (auto* list = self->GetComponentInParent<UI::PlimoraUIPanelBase>(true)) list->CloseUI();
}

}  // namespace Plimora
