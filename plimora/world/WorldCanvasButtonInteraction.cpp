#include "plimora/world/WorldCanvasButtonInteraction.h"

#include "engine/core/GameObject.h"

namespace Plimora {

void WorldCanvasButtonInteraction::Init() {
  buttons.clear();
  for (const Engine::Ref<Engine::Canvas>& canvas : canvases) {
    if (!canvas) continue;
    for (Engine::Button* button : canvas->GetComponentsInChildren<Engine::Button>(true)) buttons.emplace_back(button);
  }
}

void WorldCanvasButtonInteraction::ShowCanvases(bool show) {
  for (const Engine::Ref<Engine::Canvas>& canvas : canvases)
    if (canvas) canvas->gameObject()->SetActive(show);
}

// A start after a start still leaves one listener on each button.
void WorldCanvasButtonInteraction::RemoveClickListeners() {
  for (std::size_t i = 0; i < _clickHandles.size() && i < buttons.size(); ++i)
    if (buttons[i]) buttons[i]->onClick.RemoveListener(_clickHandles[i]);
  _clickHandles.clear();
}

void WorldCanvasButtonInteraction::StartWorldCanvases() {
  _isStarted = true;
  ShowCanvases(true);
  RemoveClickListeners();
  for (const Engine::Ref<Engine::Button>& button : buttons) {
    if (!button) {
      _clickHandles.push_back(0);
      continue;
    }
    _clickHandles.push_back(button->onClick.AddListener([self = Engine::Ref<WorldCanvasButtonInteraction>(this)] {
      if (self) self->OnButtonClicked();
    }));
  }
}

void WorldCanvasButtonInteraction::FinishWorldCanvases() {
  _isStarted = false;
  ShowCanvases(false);
  RemoveClickListeners();
}

}  // namespace Plimora
