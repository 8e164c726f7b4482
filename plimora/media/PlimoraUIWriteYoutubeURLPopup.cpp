/*
 * Keeps the confirm button of a popup in step with its text field and passes the typed text on
 * when the user confirms. Awake subscribes to the field, and OnDestroy uses the handle kept in
 * textChanged_ to unsubscribe. RegisterTemplate stores a builder under the blueprint path; it
 * makes the object tree and sets the references that the other methods use.
 */
#include "plimora/media/PlimoraUIWriteYoutubeURLPopup.h"

#include "engine/core/GameObject.h"
#include "plimora/core/StringDefine.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

void PlimoraUIWriteYoutubeURLPopup::Awake() {
  PlimoraUIConfirmPopup::Awake();
  if (!urlInputfield) return;
  textChanged_ = urlInputfield->onValueChanged.AddListener(
      [self = Engine::Ref<PlimoraUIWriteYoutubeURLPopup>(this)](const std::string& text) {
        if (self) self->OnTextChanged(text);
      });
  // The listener reports changes only, so the text already in the field is applied once here. An
  // empty field starts with the confirm button disabled.
  OnTextChanged(urlInputfield->text());
}

void PlimoraUIWriteYoutubeURLPopup::OnDestroy() {
  if (urlInputfield) urlInputfield->onValueChanged.RemoveListener(textChanged_);
}

void PlimoraUIWriteYoutubeURLPopup::OnTextChanged(const std::string& text) {
  if (confirmButton) confirmButton->SetInteractable(!text.empty());
}

void PlimoraUIWriteYoutubeURLPopup::OnClickedConfirm() {
  // Listeners get the text before the base class handles the confirm. Without a field they get an
  // empty string.
  onClickConfirmButtonEvent.Invoke(urlInputfield ? urlInputfield->text() : std::string());
  PlimoraUIConfirmPopup::OnClickedConfirm();
}

void PlimoraUIWriteYoutubeURLPopup::RegisterTemplate() {
  UI::UIBlueprints::AddLocalPopup(kBlueprintPath, [](Engine::GameObject& root) {
    UI::NotificationPanel* panel = UI::UIBlueprints::BuildPopupRoot(root);
    Engine::RectTransform* box = UI::UIBlueprints::BuildPopupBox(root, {800, 420});
    Engine::Text* title = UI::UIBuild::MakeLabel("Title", box, "영상 주소를 입력해 주세요.", {720, 60});
    UI::UIBuild::Place(*title->gameObject(), {720, 60}, {0, -60}, {0.5f, 1}, {0.5f, 1});
    title->SetColor(Engine::Color::black());
    Engine::RectTransform* field = UI::UIBuild::Child("UrlInputField", box, {700, 90}, {0, 20});
    UI::UIBuild::Fill(*field->gameObject(), Engine::Color(0.93f, 0.93f, 0.93f, 1));
    auto* input = field->gameObject()->AddComponent<Engine::InputField>();
    // The 680 by 80 label inside the 700 by 90 field leaves 20 units of width and 10 of height as
    // a margin.
    input->SetTextComponent(UI::UIBuild::MakeLabel("Text", field, "", {680, 80}, 30));
    Engine::Button* confirm = UI::UIBuild::MakeButton(
        "ConfirmButton", box, std::string(StringDefine::BTN_CONFIRM), {300, 100}, {0, -140});
    auto* popup = root.AddComponent<PlimoraUIWriteYoutubeURLPopup>();
    popup->notificationManager = panel;
    popup->confirmButton = confirm;
    popup->urlInputfield = input;
  });
}

}  // namespace Plimora
