/*
 * Keeps the panels of one canvas in a list of Refs, filled once from the hierarchy and then
 * changed by AddPanel and RemovePanel. Enabling and disabling the component decides whether the UI
 * manager knows of it.
 */
#include "plimora/ui/PlimoraUIPanelManagerBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora::UI {

void PlimoraUIPanelManagerBase::Initialize() {
  // Canvas() may have initialised before Awake does; without this check every panel would be
  // listed twice.
  if (initialized) return;
  canvas = GetComponentInParent<Engine::Canvas>(true);
  for (PlimoraUIPanelBase* panel : GetComponentsInChildren<PlimoraUIPanelBase>(true)) uipanels.emplace_back(panel);
  initialized = true;
}

void PlimoraUIPanelManagerBase::AddPanel(PlimoraUIPanelBase* panel) {
  if (!panel) return;
  panel->transform()->SetParent(transform(), false);
  uipanels.emplace_back(panel);
}

// Only the list entry goes: the panel stays alive and keeps its parent.
void PlimoraUIPanelManagerBase::RemovePanel(PlimoraUIPanelBase* panel) {
  if (!panel) return;
  auto it = std::find_if(uipanels.begin(), uipanels.end(),
                         [panel](const Engine::Ref<PlimoraUIPanelBase>& p) { return p.get() == panel; });
  if (it != uipanels.end()) uipanels.erase(it);
}

bool PlimoraUIPanelManagerBase::ContainsPanel(const PlimoraUIPanelBase* panel) const {
  return panel && std::any_of(uipanels.begin(), uipanels.end(),
                              [panel](const Engine::Ref<PlimoraUIPanelBase>& p) { return p.get() == panel; });
}

Engine::Canvas* PlimoraUIPanelManagerBase::Canvas() {
  if (!initialized) Initialize();
  return canvas.get();
}

void PlimoraUIPanelManagerBase::Awake() { Initialize(); }

void PlimoraUIPanelManagerBase::OnEnable() { PlimoraUIManager::Instance().RegistPanel(this); }

// A static call, so unregistering during teardown does not go through Instance().
void PlimoraUIPanelManagerBase::OnDisable() { PlimoraUIManager::UnregistIfAlive(this); }

}  // namespace Plimora::UI
