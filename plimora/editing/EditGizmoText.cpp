// EditGizmo: editing the 3D text of the selected object and its font size from the scene's
// controls; the box collider is made again afterwards so it fits the new text.
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "plimora/editing/EditGizmo.h"

namespace Plimora {
namespace {

// Null when nothing is selected or the object has no text; the methods below use this as their
// guard.
Engine::TextMesh* TextOf(Engine::GameObject* selected) {
  return selected ? selected->GetComponent<Engine::TextMesh>() : nullptr;
}

}  // namespace

// The caller must have checked that an object is selected. The old collider is destroyed at once,
// so that the two never exist side by side.
void EditGizmo::ReplaceSelectedCollider() const {
  Engine::GameObject* selected = selectedTarget_.get();
  if (Engine::BoxCollider* old = selected->GetComponent<Engine::BoxCollider>()) Engine::DestroyImmediate(old);
  selected->AddComponent<Engine::BoxCollider>();
}

void EditGizmo::EnterSelectedText(Engine::InputField* field) {
  Engine::TextMesh* text = TextOf(selectedTarget_.get());
  if (!text || !field) return;
  // While this is set, GetTarget ignores clicks; ExitSelectedText releases it.
  textInputField_ = field;
  field->SetText(text->text());
}

void EditGizmo::ChangeSelectedText(Engine::InputField* field) {
  Engine::TextMesh* text = TextOf(selectedTarget_.get());
  // Only a focused field reaches the mesh, so text that code puts into an unfocused field is not
  // copied.
  if (text && field && field->isFocused()) text->SetText(field->text());
}

// Without a selected text this returns early and leaves the field as it is.
void EditGizmo::ExitSelectedText() {
  if (!TextOf(selectedTarget_.get())) return;
  ReplaceSelectedCollider();
  if (textInputField_) textInputField_->SetText("");
  textInputField_ = nullptr;
}

void EditGizmo::EnterSelectedTextFontSize(Engine::Slider* slider) {
  Engine::TextMesh* text = TextOf(selectedTarget_.get());
  if (text && slider) slider->SetValue(static_cast<float>(text->fontSize()));
}

void EditGizmo::ChangeSelectedTextFontSize(Engine::Slider* slider) {
  Engine::TextMesh* text = TextOf(selectedTarget_.get());
  // The cast drops the fraction: a slider at 12.9 gives size 12.
  if (text && slider) text->SetFontSize(static_cast<int>(slider->value()));
}

void EditGizmo::ExitSelectedTextFontSize(Engine::Slider* slider) {
  if (!TextOf(selectedTarget_.get())) return;
  ReplaceSelectedCollider();
  if (slider) slider->SetValue(1);
}

}  // namespace Plimora
