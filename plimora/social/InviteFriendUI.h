// InviteFriendUI: the member screen's small invite panel: invite by link or by a user search; each
// choice hides the panel first. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/social/IClickEventInviteFriend.h"

namespace Plimora {

class InviteFriendUI : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::Button> backButton, inviteLinkButton, inviteAddressButton;

  InviteFriendUI() = default;
  InviteFriendUI(const InviteFriendUI& other) = default;

  void setClickEventListener(IClickEventInviteFriend* eventlistener) { clickEventListener = eventlistener; }
  void OnClickInviteLinkBtn();
  void OnClickSearchGuestBtn();

  void Start() override;

 private:
  // The owning screen, which outlives its panel.
  IClickEventInviteFriend* clickEventListener = nullptr;
};

}  // namespace Plimora
