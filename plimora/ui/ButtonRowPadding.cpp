/*
 * Replaces only the right padding, using the controller type at the time of the call; a later
 * change needs another call.
 */
#include "plimora/ui/ButtonRowPadding.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "plimora/avatar/ControllerManager.h"

namespace Plimora::UI::ButtonRowPadding {

void Apply(Engine::HorizontalLayoutGroup& row) {
  Engine::RectOffset padding = row.padding();
  padding.right = ControllerManager::GetControllerType() == 3 ? kRightLayout3 : kRight;
  row.SetPadding(padding);
}

}  // namespace Plimora::UI::ButtonRowPadding
