/*
 * Runs a creation page from opening to hand-over. Show clears the input and binds the create
 * button, Update keeps that button in step with the input, and a click passes the text on before
 * hiding the page. Binding replaces earlier listeners, so reopening a page does not make one click
 * fire twice.
 */
#include "plimora/photo/MiboPhotoCreatorUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Plimora {

void MiboPhotoCreatorUI::Start() {
  BindBackButton();
  if (createPhotoButton) createPhotoButton->SetInteractable(false);
}

void MiboPhotoCreatorUI::BindBackButton() {
  if (backButton) backButton->onClick.AddListener([this] { gameObject()->SetActive(false); });
}

void MiboPhotoCreatorUI::Update() {
  if (!inputField || !createPhotoButton) return;
  const std::string& text = inputField->text();
  // Only the space character is ignored: "" and "   " disable the button, while " a" enables it.
  createPhotoButton->SetInteractable(text.find_first_not_of(' ') != std::string::npos);
}

void MiboPhotoCreatorUI::Show(OnCreate onClickCreated, OnClick) {
  gameObject()->SetActive(true);
  if (inputField) inputField->SetText("");
  if (onClickCreated)
    BindCreate(std::move(onClickCreated), [this] { return inputField ? inputField->text() : std::string(); });
}

void MiboPhotoCreatorUI::BindCreate(OnCreate onClickCreated, std::function<std::string()> text) {
  if (!createPhotoButton) return;
  createPhotoButton->onClick.RemoveAllListeners();
  createPhotoButton->onClick.AddListener([this, onClickCreated = std::move(onClickCreated), text = std::move(text)] {
    // The text is fetched at click time, not at binding. An empty result leaves the page open and
    // the callback uncalled.
    std::string typed = text();
    if (typed.empty()) return;
    Engine::Debug::Log("Click Create Photo");
    onClickCreated(std::move(typed));
    gameObject()->SetActive(false);
  });
}

void MiboPhotoCreatorUI::BindSelect(Engine::Button* selectButton, OnClick onClickSelected) {
  // Without a callback the button keeps the listeners it already has.
  if (!selectButton || !onClickSelected) return;
  selectButton->onClick.RemoveAllListeners();
  selectButton->onClick.AddListener([this, onClickSelected = std::move(onClickSelected)] {
    Engine::Debug::Log("Click Select Photo");
    onClickSelected();
    gameObject()->SetActive(false);
  });
}

}  // namespace Plimora
