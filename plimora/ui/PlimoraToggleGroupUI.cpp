/*
 * Evaluates a toggle group's requirement, which stays unmet until Awake has found the group.
 */
#include "plimora/ui/PlimoraToggleGroupUI.h"

#include "engine/core/GameObject.h"

namespace Plimora::UI {

bool PlimoraToggleGroupUI::IsRequirePass() const {
  return _toggleGroup && _toggleGroup->isActiveAndEnabled() && _toggleGroup->AnyTogglesOn();
}

}  // namespace Plimora::UI
