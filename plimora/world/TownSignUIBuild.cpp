/*
 * Shared pieces for building popups in code: a dimmed full-screen frame with a white box, an input
 * field and a plain label. PopupFrame comes first, and the box it returns can serve as the parent
 * for the other two.
 */
#include "plimora/world/TownSignUIBuild.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "plimora/ui/NotificationPanel.h"
#include "plimora/ui/PlimoraUIPopupBase.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora::TownSignUIBuild {

// Returns the inner box, not the root, so content added to it is laid out relative to the box. It
// also gives the popup its notification panel.
Engine::Transform* PopupFrame(Engine::GameObject& root, UI::PlimoraUIPopupBase& popup, Engine::Vector2 size) {
  UI::UIBuild::Stretch(root);
  UI::UIBuild::Fill(root, Engine::Color(0, 0, 0, 0.6f));
  root.AddComponent<Engine::CanvasGroup>();
  popup.notificationManager = root.AddComponent<UI::NotificationPanel>();
  Engine::RectTransform* box = UI::UIBuild::Child("Box", root.transform(), size);
  UI::UIBuild::Fill(*box->gameObject(), Engine::Color::white());
  return box;
}

// The field's background, typed text and placeholder are separate objects of the same size, with
// the two texts as children of the background.
Engine::InputField* Field(const std::string& name, Engine::Transform* parent, const std::string& placeholder,
                          Engine::Vector2 at, Engine::Vector2 size) {
  Engine::RectTransform* rect = UI::UIBuild::Child(name, parent, size, at);
  UI::UIBuild::Fill(*rect->gameObject(), Engine::Color(0.95f, 0.95f, 0.97f, 1));
  auto* field = rect->gameObject()->AddComponent<Engine::InputField>();
  auto* label = UI::UIBuild::Child("Text", rect, size)->gameObject()->AddComponent<Engine::Text>();
  label->SetColor(Engine::Color::black());
  // Typed markup stays visible as characters while it is edited.
  label->SetSupportRichText(false);
  // Text and placeholder cover the whole field, so both let taps through to the background that
  // belongs to the input field.
  label->SetRaycastTarget(false);
  field->SetTextComponent(label);
  Engine::Text* hint = UI::UIBuild::MakeLabel("Placeholder", rect, placeholder, size, 32);
  hint->SetColor(Engine::Color(0.6f, 0.6f, 0.65f, 1));
  hint->SetRaycastTarget(false);
  field->SetPlaceholder(hint);
  return field;
}

Engine::Text* PlainLabel(const std::string& name, Engine::Transform* parent, Engine::Vector2 at, Engine::Vector2 size) {
  Engine::Text* label = UI::UIBuild::MakeLabel(name, parent, "", size, 34);
  // The label is made without a position, so it is moved to its place afterwards.
  label->GetComponent<Engine::RectTransform>()->SetAnchoredPosition(at);
  label->SetColor(Engine::Color::black());
  // Rich text is off here as well, so users' text reads the same in a label as in the field it was
  // typed in.
  label->SetSupportRichText(false);
  return label;
}

}  // namespace Plimora::TownSignUIBuild
