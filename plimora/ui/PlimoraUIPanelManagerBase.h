// PlimoraUIPanelManagerBase: a canvas that holds managed panels. It initialises when it wakes (its
// canvas, and every panel below it, inactive ones too, in hierarchy order), registers with the UI
// manager when enabled and unregisters when disabled or destroyed. The UI manager makes one as the
// dynamic canvas and one as the popup canvas of every scene; PlimoraUIPanelManager is the kind
// placed on scene canvases. Owned by its GameObject; main thread only.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora::UI {

class PlimoraUIPanelManagerBase : public Engine::Behaviour {
 public:
  PlimoraUIPanelManagerBase() = default;
  // Settings only: a copy finds its own canvas and panels when it wakes.
  PlimoraUIPanelManagerBase(const PlimoraUIPanelManagerBase& other) : Engine::Behaviour(other) {}

  // Once; later calls do nothing.
  virtual void Initialize();

  // Moves the panel under this manager (local values kept) and holds it.
  void AddPanel(PlimoraUIPanelBase* panel);
  void RemovePanel(PlimoraUIPanelBase* panel);
  bool ContainsPanel(const PlimoraUIPanelBase* panel) const;
  const std::vector<Engine::Ref<PlimoraUIPanelBase>>& UIPanels() const { return uipanels; }
  // Initialises first if needed. Callers hold the manager by Ref: a manager whose object is gone has
  // no canvas to give.
  Engine::Canvas* Canvas();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  Engine::Ref<Engine::Canvas> canvas;
  std::vector<Engine::Ref<PlimoraUIPanelBase>> uipanels;
  bool initialized = false;
};

class PlimoraUIPanelManager : public PlimoraUIPanelManagerBase {
 public:
  PlimoraUIPanelManager() = default;
  PlimoraUIPanelManager(const PlimoraUIPanelManager& other) = default;
};

}  // namespace Plimora::UI
