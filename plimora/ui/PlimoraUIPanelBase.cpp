/*
 * Sends a panel's own open and close requests through the UI manager, hooks included.
 */
#include "plimora/ui/PlimoraUIPanelBase.h"

#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora::UI {

void PlimoraUIPanelBase::OpenUI() { PlimoraUIManager::Instance().OpenUI(this, true); }

void PlimoraUIPanelBase::CloseUI() { PlimoraUIManager::Instance().CloseUI(this); }

}  // namespace Plimora::UI
