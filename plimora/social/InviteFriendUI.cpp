/*
 * Forwards link and search choices to the listener set through setClickEventListener; with none
 * set, a choice only hides the panel, as the back button does.
 */
#include "plimora/social/InviteFriendUI.h"

#include "engine/core/GameObject.h"

namespace Plimora {

void InviteFriendUI::Start() {
  if (backButton) backButton->onClick.AddListener([this] { gameObject()->SetActive(false); });
}

void InviteFriendUI::OnClickInviteLinkBtn() {
  gameObject()->SetActive(false);
  if (clickEventListener) clickEventListener->OnClickInviteLinkBtn();
}

void InviteFriendUI::OnClickSearchGuestBtn() {
  gameObject()->SetActive(false);
  if (clickEventListener) clickEventListener->OnClickSearchGuestBtn();
}

}  // namespace Plimora
