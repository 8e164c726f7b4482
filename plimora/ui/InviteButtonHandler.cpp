/*
 * Opens the member screen's guest view on a click, and does nothing if no screen is obtained.
 */
#include "plimora/ui/InviteButtonHandler.h"

#include "plimora/social/MemberManagerUI.h"

namespace Plimora::UI {

const char* const InviteButtonHandler::kMemberScreenBlueprint = MemberManagerUI::kBlueprint;

void InviteButtonHandler::OnClick() {
  if (MemberManagerUI* screen = MemberManagerUI::FindOrCreate()) screen->OnClickGuestViewBtn();
}

}  // namespace Plimora::UI
