// UITestScene: building blocks for UI tests: a screen-space canvas on a fixed screen and rect
// children placed by anchors, size and position. Header-only; main thread only.
//
//   Engine::TestEngine engine;
//   auto* canvas = Engine::UITestScene::MakeCanvas(1000, 800);       // screen 1000 x 800
//   auto* panel = Engine::UITestScene::MakeRect("Panel", canvas->transform(), {300, 200});
#pragma once

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UITestScene {

inline Canvas* MakeCanvas(int screenWidth, int screenHeight, std::string name = "Canvas", int sortingOrder = 0) {
  Screen::SetResolution(screenWidth, screenHeight);
  GameObject* go = GameObject::Create(std::move(name));
  go->AddComponent<RectTransform>();
  auto* canvas = go->AddComponent<Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  return canvas;
}

// Centred in its parent unless anchors say otherwise.
inline RectTransform* MakeRect(std::string name, Transform* parent, Vector2 size, Vector2 position = {},
                               Vector2 anchorMin = {0.5f, 0.5f}, Vector2 anchorMax = {0.5f, 0.5f}) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetPlacement(anchorMin, anchorMax, size, position);
  return rt;
}

}  // namespace Engine::UITestScene
