// InviteButtonHandler: the overlay's invite button: opens the member screen on its friends tab,
// making the screen from its template when none is open. Its click is bound on the template. Lives
// on the button's GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"

namespace Plimora::UI {

class InviteButtonHandler : public Engine::Behaviour {
 public:
  // The member screen's template name, which the social folder owns.
  static const char* const kMemberScreenBlueprint;

  InviteButtonHandler() = default;
  InviteButtonHandler(const InviteButtonHandler& other) = default;

  void OnClick();
};

}  // namespace Plimora::UI
