// InviteButtonHandler: the overlay's invite button: opens the member screen on its friends tab,
// making the screen from its template when none is open. Its click is bound on the template. Lives
// on the button's GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "plimora/social/MemberManagerUI.h"

namespace Plimora::UI {

class InviteButtonHandler : public Engine::Behaviour {
 public:
  static constexpr const char* kMemberScreenBlueprint = MemberManagerUI::kBlueprint;

  InviteButtonHandler() = default;
  InviteButtonHandler(const InviteButtonHandler& other) = default;

  void OnClick();
};

}  // namespace Plimora::UI
