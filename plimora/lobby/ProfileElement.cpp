/*
 * Builds a picker cell and keeps its picture and mark. A button press is passed on through
 * OnClickEvent with the cell itself; the cell does not mark itself, so its listener decides when
 * OnSelected and UnSelect are called.
 */
#include "plimora/lobby/ProfileElement.h"

#include "engine/assets/Blueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

void ProfileElement::Awake() {
  if (_btn) _btn->onClick.AddListener([this] { OnClickEvent.Invoke(this); });
}

// Leaves the cell unmarked whatever its state was before. The cell shares ownership of the
// texture, so CurTexture stays valid for a later upload.
void ProfileElement::Init(std::shared_ptr<Engine::Texture2D> texture) {
  _curTexture = std::move(texture);
  if (_profileRawImg) _profileRawImg->SetTexture(_curTexture);
  UnSelect();
}

void ProfileElement::OnSelected() {
  if (_selectImg) _selectImg->SetActive(true);
}

void ProfileElement::UnSelect() {
  if (_selectImg) _selectImg->SetActive(false);
}

void ProfileElement::BuildTemplate(Engine::GameObject& root) {
  namespace UIBuild = UI::UIBuild;
  UIBuild::Place(root, {140, 140});
  auto* cell = root.AddComponent<ProfileElement>();
  Engine::GameObject* picture = UIBuild::StretchChild("ProfileImg", root.transform())->gameObject();
  cell->_profileRawImg = picture->AddComponent<Engine::RawImage>();
  cell->_btn = root.AddComponent<Engine::Button>();
  cell->_btn->SetTargetGraphic(cell->_profileRawImg.get());
  Engine::GameObject* mark = UIBuild::Child("SelectImg", root.transform(), {40, 40}, {50, 50})->gameObject();
  // The mark overlaps the picture, so it ignores raycasts to let a press there reach the button.
  UIBuild::Fill(*mark, Engine::Color(0.29f, 0.34f, 1, 1))->SetRaycastTarget(false);
  mark->SetActive(false);
  cell->_selectImg = mark;
}

void ProfileElement::RegisterTemplate() { Engine::Blueprints::Register(kTemplatePath, &ProfileElement::BuildTemplate); }

}  // namespace Plimora
