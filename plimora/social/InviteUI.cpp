/*
 * Resets the base list, then the toggles, skipping a cell that is not an InviteCell.
 */
#include "plimora/social/InviteUI.h"

#include "plimora/social/InviteCell.h"

namespace Plimora {

void InviteUI::ResetUI() {
  MemberListUI::ResetUI();
  for (const Engine::Ref<MemberCell>& cell : Cells())
    if (auto* invite = dynamic_cast<InviteCell*>(cell.get())) invite->ResetToggle();
}

}  // namespace Plimora
