#include "plimora/photo/MiboPhotoCreatorUI.h"

#include "engine/core/GameObject.h"

namespace Plimora {

void MiboPhotoCreatorUI::Start() {
  if (backButton) backButton->onClick.AddListener([this] { gameObject()->SetActive(false); });
  if (createPhotoButton) createPhotoButton->SetInteractable(false);
}

void MiboPhotoCreatorUI::Update() {
  if (!inputField || !createPhotoButton) return;
  const std::string& text = inputField->text();
  createPhotoButton->SetInteractable(text.find_first_not_of(' ') != std::string::npos);
}

void MiboPhotoCreatorUI::Show(OnClick, OnClick) { gameObject()->SetActive(true); }

}  // namespace Plimora
