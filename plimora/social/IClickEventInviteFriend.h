// IClickEventInviteFriend: what the invite panel's two buttons ask of the screen that owns it.
#pragma once

namespace Plimora {

class IClickEventInviteFriend {
 public:
  virtual ~IClickEventInviteFriend() = default;
  virtual void OnClickInviteLinkBtn() = 0;
  virtual void OnClickSearchGuestBtn() = 0;
};

}  // namespace Plimora
