/*
 * Keeps a sign's two texts in memory and moves them between the prop's custom name, the title tag
 * and the popup. Init makes the tag, OnEnable listens to its click, and Start reads the stored
 * JSON and shows the title. A click opens the popup for editing or reading, depending on canInput.
 * A confirmed edit comes back through OnConfirmInput, which updates the tag, stores the JSON and
 * uploads the town.
 */
#include "plimora/world/TownSignInteraction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/PlimoraUITownSignPopup.h"

namespace Plimora {

// The field names are the keys of the stored JSON, so renaming one would stop signs already saved
// from being read.
PLIMORA_JSON_RECORD(TownSignInteraction::TownSignContent, title, content)

void TownSignInteraction::Init() {
  RoadSignInteraction::Init();
  Engine::GameObject* blueprint =
      ResourceManager::Load<Engine::GameObject>(TownSignBlueTitleUI::kBlueprintPath, ".blueprint");
  // Without the blueprint the sign has no tag, which is why the other methods test _blueTitleUI
  // before using it.
  if (!blueprint) return;
  _blueTitleUI = Engine::Instantiate(blueprint, transform(), false)->GetComponent<TownSignBlueTitleUI>();
  if (_blueTitleUI)
    _blueTitleUI->Init(canInput() ? TownSignBlueTitleUI::Modes::Input : TownSignBlueTitleUI::Modes::View);
}

void TownSignInteraction::OnEnable() {
  RoadSignInteraction::OnEnable();
  if (_blueTitleUI)
    _titleClickHandle = _blueTitleUI->OnButtonClicked.Add([self = Engine::Ref<TownSignInteraction>(this)] {
      if (self) self->OnButtonClicked();
    });
}

void TownSignInteraction::OnDisable() {
  RoadSignInteraction::OnDisable();
  // Removes the handler added in OnEnable, so switching the sign off and on does not make one tap
  // count twice.
  if (_blueTitleUI) _blueTitleUI->OnButtonClicked.Remove(_titleClickHandle);
  _titleClickHandle = 0;
}

void TownSignInteraction::Start() {
  const std::string stored = CustomName();
  if (!stored.empty()) {
    // A text that does not read leaves the sign empty, so its tag shows the placeholder.
    Engine::Result<TownSignContent> read = Engine::Json::FromJson<TownSignContent>(stored);
    _signContent = read ? *read : TownSignContent{};
  }
  // Also called with an empty title, which is how a new or unreadable sign gets its placeholder.
  if (_blueTitleUI) _blueTitleUI->SetName(_signContent.title);
}

void TownSignInteraction::OnStartInteraction() {
  // Names TownActionUICanvasButtonInteraction directly, so an override in RoadSignInteraction
  // would not run here; OnFinshInteraction does the same.
  TownActionUICanvasButtonInteraction::OnStartInteraction();
  if (_blueTitleUI) _blueTitleUI->gameObject()->SetActive(true);
}

void TownSignInteraction::OnFinshInteraction() {
  TownActionUICanvasButtonInteraction::OnFinshInteraction();
  if (_blueTitleUI) _blueTitleUI->gameObject()->SetActive(false);
}

void TownSignInteraction::OnButtonClicked() {
  auto* popup = dynamic_cast<PlimoraUITownSignPopup*>(
      UI::PlimoraUIManager::Instance().RequestGetPopup(PlimoraUITownSignPopup::kPopupName));
  if (!popup) return;
  if (canInput()) {
    popup->Init(PlimoraUITownSignPopup::Modes::Input, _signContent.title, _signContent.content);
    // The popup and the sign can go away independently, so the listener holds both as Refs and
    // does nothing unless both are still there.
    popup->OnConfirm.AddListener(
        [self = Engine::Ref<TownSignInteraction>(this), popup = Engine::Ref<PlimoraUITownSignPopup>(popup)] {
          if (self && popup) self->OnConfirmInput(popup->InputTitleText(), popup->InputContentText());
        });
  } else {
    popup->Init(PlimoraUITownSignPopup::Modes::View, _signContent.title, _signContent.content);
  }
  popup->Show();
}

void TownSignInteraction::OnConfirmInput(const std::string& title, const std::string& content) {
  // Confirming unchanged texts ends here, with no write to the prop and no upload.
  if (title == _signContent.title && content == _signContent.content) return;
  _signContent = {title, content};
  if (_blueTitleUI) _blueTitleUI->SetName(title);
  // Must come before the upload, so that the town is saved with the new texts already in the prop.
  SetCustomName(Engine::Json::ToJson(_signContent));
  SaveAndUploadTown();
}

}  // namespace Plimora
