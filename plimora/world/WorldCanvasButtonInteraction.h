// WorldCanvasButtonInteraction: an interaction that shows world-space canvases with buttons while
// the player stands at it; every button under them calls OnButtonClicked. Switched off while started,
// it hides what it showed; one that was not started leaves alone the shared buttons another
// interaction now holds. Owned by its GameObject; main thread only.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/core/Event.h"
#include "plimora/world/InteractionBase.h"

namespace Plimora {

class WorldCanvasButtonInteraction : public InteractionBase {
 public:
  // Set on the object; may be empty.
  std::vector<Engine::Ref<Engine::Canvas>> canvases;
  // Every button under the canvases, inactive ones included; filled by Init.
  std::vector<Engine::Ref<Engine::Button>> buttons;

  WorldCanvasButtonInteraction() = default;
  // A copy hooks its own buttons when it wakes.
  WorldCanvasButtonInteraction(const WorldCanvasButtonInteraction& other)
      : InteractionBase(other), canvases(other.canvases) {}

  void Awake() override { Init(); }
  void OnDisable() override {
    if (_isStarted) OnFinshInteraction();
  }
  virtual void Init();
  void OnStartInteraction() override { StartWorldCanvases(); }
  void OnFinshInteraction() override { FinishWorldCanvases(); }
  virtual void OnButtonClicked() {}

 protected:
  void StartWorldCanvases();
  void FinishWorldCanvases();
  // For subclasses that show no world canvases of their own.
  void MarkStarted(bool started) { _isStarted = started; }
  bool IsStarted() const { return _isStarted; }

 private:
  void ShowCanvases(bool show);
  void RemoveClickListeners();

  std::vector<Engine::EventHandle> _clickHandles;
  bool _isStarted = false;
};

}  // namespace Plimora
