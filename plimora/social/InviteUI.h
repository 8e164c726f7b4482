// InviteUI: the chat overlay's invite list, a member list whose cells carry select toggles. What an
// invitation would send is not settled: its buttons only show and hide the list. Owned by its
// GameObject; main thread only.
#pragma once

#include "plimora/social/MemberListUI.h"

namespace Plimora {

class InviteUI : public MemberListUI {
 public:
  InviteUI() = default;
  InviteUI(const InviteUI& other) = default;

  void Init() override { MemberListUI::Init(); }
  // Back to the top, every cell's toggle reset.
  void ResetUI() override;
  void OnClickInviteBtn() { gameObject()->SetActive(true); }
  void OnClickConfirmBtn() { gameObject()->SetActive(false); }

  void Start() override { Init(); }
};

}  // namespace Plimora
