/*
 * Runs the lobby's registrations in one fixed order: panel blueprints and profile data, then the
 * two cells, then the screens that use them. It keeps no state of its own, so each call runs the
 * whole sequence again.
 */
#include "plimora/lobby/LobbyBlueprints.h"

#include "plimora/lobby/AccountModifyUI.h"
#include "plimora/lobby/LobbyPanelBlueprints.h"
#include "plimora/lobby/ProfileDataGroup.h"
#include "plimora/lobby/ProfileElement.h"
#include "plimora/lobby/SignUpUI.h"
#include "plimora/lobby/StandardLogin.h"
#include "plimora/lobby/UserCancellationUI.h"
#include "plimora/social/UserSearchResultCell.h"

namespace Plimora {

void LobbyBlueprints::Register() {
  LobbyPanelBlueprints::Register();
  ProfileDataGroup::Register();
  // Cells first: the screens' templates take them when they are built.
  UserSearchResultCell::RegisterTemplate();
  ProfileElement::RegisterTemplate();
  AccountModifyUI::RegisterTemplate();
  StandardLogin::RegisterTemplate();
  SignUpUI::RegisterTemplate();
  UserCancellationUI::RegisterTemplate();
}

}  // namespace Plimora
