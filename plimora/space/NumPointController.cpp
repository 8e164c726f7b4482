/*
 * Passes label text and colours on to a marker's text mesh and renderer.
 */
#include "plimora/space/NumPointController.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace ZARARezaz {

void NumPointController::ChangeText(const std::string& text) {
  if (NumberText) NumberText->SetText(text);
}

void NumPointController::ChangeTextColor(Engine::Color color) {
  if (NumberText) NumberText->SetColor(color);
}

void NumPointController::ChangePointColor(Engine::Color color) {
  auto* renderer = gameObject()->GetComponent<Engine::Renderer>();
  // Tests sharedMaterial first, because material() gives the marker its own copy; the colour then
  // leaves other markers alone.
  if (renderer != nullptr && renderer->sharedMaterial()) renderer->material()->SetColor(color);
}

}  // namespace ZARARezaz
