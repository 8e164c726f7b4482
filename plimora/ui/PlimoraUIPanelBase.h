// PlimoraUIPanelBase: the base of every managed panel: a screen that PlimoraUIManager finds by type
// or by name, opens and closes, and reuses while its canvas lives. Panels derive from it and
// override the two hooks. Owned by its GameObject (under a panel manager's canvas); main thread only.
//
//   class MissionUI : public Plimora::UI::PlimoraUIPanelBase {
//     void OnOpenUI() override { Refresh(); }
//   };
//   Plimora::UI::PlimoraUIManager::Instance().RequestGetUI<MissionUI>(true);
#pragma once

#include "engine/core/Behaviour.h"

namespace Plimora::UI {

class PlimoraUIPanelBase : public Engine::Behaviour {
 public:
  // Run on every open (also of a panel that is already open) and on every close.
  virtual void OnOpenUI() {}
  virtual void OnCloseUI() {}

  // Through the UI manager: open (active) and close this panel.
  void OpenUI();
  void CloseUI();

 protected:
  PlimoraUIPanelBase() = default;
  PlimoraUIPanelBase(const PlimoraUIPanelBase& other) = default;
};

}  // namespace Plimora::UI
