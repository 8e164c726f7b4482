/*
 * Keeps a list of action ids beside the listener list, so an action can be recognised again and is
 * attached to the click once.
 */
#include "plimora/ui/ActionUIButton.h"

#include <algorithm>

namespace Plimora::UI {

bool ActionUIButton::HasListener(const UIAction& action) const {
  return std::find(_listenerIds.begin(), _listenerIds.end(), action.id()) != _listenerIds.end();
}

void ActionUIButton::AddListener(const UIAction& action) {
  if (!action || !button || HasListener(action)) return;
  // Both lists must change together: HasListener reads only the ids.
  _listeners.Add(&button->onClick, action);
  _listenerIds.push_back(action.id());
}

void ActionUIButton::RemoveListener(const UIAction& action) {
  if (!action || !button || !HasListener(action)) return;
  _listeners.Remove(&button->onClick, action);
  _listenerIds.erase(std::find(_listenerIds.begin(), _listenerIds.end(), action.id()));
}

}  // namespace Plimora::UI
