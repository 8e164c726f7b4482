/*
 * Draws one chat member's row and carries out a kick-out. Assigning a model lets the base class
 * fill the row, then UpdateUI sets the host-only button and the own-row mark. A click opens a
 * confirmation popup, and its confirm button leads to KickOut, which calls the session's guest
 * manager and shows a notice.
 */
#include "plimora/social/ChatMemberCellUI.h"

#include <string>

#include "plimora/backend/NetworkManager.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/social/MemberPopups.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {

void ChatMemberCellUI::Awake() {
  if (label) label->SetSupportRichText(false);
  if (_kickOutButton) _kickOutButton->onClick.AddListener([this] { OnKickOutButtonClicked(); });
}

// False without a model or a signed-in user; otherwise compares the user numbers as integers.
bool ChatMemberCellUI::IsSelf() const {
  const Network::NetworkManager* client = Network::NetworkManager::GetInstance();
  return Model() && client && client->IsSignIn() && Model()->id == client->UserSeqNoToInt();
}

// ChatMemberListUI uses this to place its guide, so the button must be visible through all its
// parents as well as usable.
bool ChatMemberCellUI::InteractableKickOutButton() const {
  return _kickOutButton && _kickOutButton->gameObject()->activeInHierarchy() && _kickOutButton->IsInteractable();
}

void ChatMemberCellUI::OnAssignedModel(const std::shared_ptr<UI::ImageItemData>& model) {
  UI::ImageItemUIBase<UI::ImageItemData>::OnAssignedModel(model);
  UpdateUI();
}

void ChatMemberCellUI::ApplyIconURL(const std::shared_ptr<UI::ImageItemData>& model) {
  UI::ImageItemUIBase<UI::ImageItemData>::ApplyIconURL(model);
  // An icon still disabled after the base call has no picture to show, so the default profile
  // sprite fills in.
  if (!icon || icon->enabled()) return;
  icon->SetSprite(ResourceManager::LoadSprite(kDefaultProfileSprite, ".png"));
  icon->SetEnabled(true);
}

void ChatMemberCellUI::UpdateUI() {
  const SessionManager* sessions = SessionManager::GetInstance();
  const bool hosting = sessions && sessions->Mode() == SessionManager::SessionMode::Host;
  if (_kickOutButton) {
    _kickOutButton->gameObject()->SetActive(hosting);
    // On the host's own row the button stays visible but cannot be pressed.
    _kickOutButton->SetInteractable(!IsSelf());
  }
  if (_isSelf) _isSelf->SetActive(IsSelf());
}

void ChatMemberCellUI::OnKickOutButtonClicked() {
  if (!Model()) return;
  using namespace UI;
  // The popup can outlive this cell, so the confirm action checks the Ref before using it.
  Engine::Ref<ChatMemberCellUI> self(this);
  PlimoraUICommonPopup* popup =
      PlimoraUIManager::Instance().RequestGetCommonPopup() | setContent("내 타운에서 내보내기") |
      setSemicontent(MemberPopups::Named("{0}님을 내 타운에서\n내보내시겠습니까?", Model()->name)) |
      showCancelButton() | addConfirmButtonClicked(UIAction([self] {
        if (self) self->KickOut();
      }));
  if (popup) popup->Show();
}

void ChatMemberCellUI::KickOut() {
  if (!Model()) return;
  SessionManager* sessions = SessionManager::GetInstance();
  SessionGuestManager* guests = sessions ? sessions->GuestManager() : nullptr;
  // Without a guest manager neither the call nor the notice goes out.
  if (!guests) return;
  guests->KickOutRpc(std::to_string(Model()->id));
  MemberPopups::Notice(MemberPopups::Named("{0}님을 내 타운에서\n내보냈습니다.", Model()->name)).Forget();
}

}  // namespace Plimora
