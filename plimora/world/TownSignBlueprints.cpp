/*
 * Builds the world-space title tag in code and registers it under its resource path, next to the
 * templates the three popups register themselves. A tap on the tag's button goes to the tag
 * component's OnClickButton, and whoever holds the tag listens to it from there.
 */
#include "plimora/world/TownSignBlueprints.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/BuildingNameSettingPopup.h"
#include "plimora/world/PlimoraUITownSignPopup.h"
#include "plimora/world/PlimoraUIWiseSayingPopup.h"
#include "plimora/world/TownSignBlueTitleUI.h"

namespace Plimora {

namespace {

void BuildTitleTag(Engine::GameObject& root) {
  UI::UIBuild::Place(root, {420, 110});
  root.transform()->SetLocalPosition({0, 3, 0});
  // Brings canvas units down to world units: 420 by 110 becomes 4.2 by 1.1.
  root.transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  root.AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
  root.AddComponent<Engine::GraphicRaycaster>();  // the title button takes taps in the world
  Engine::Button* button = UI::UIBuild::MakeButton("TitleButton", root.transform(), "", {420, 110});
  auto* tag = root.AddComponent<TownSignBlueTitleUI>();
  tag->_nameText = button->GetComponentInChildren<Engine::Text>(true);
  // Titles are users' text, shown to visitors as typed.
  tag->_nameText->SetSupportRichText(false);
  // The listener holds a Ref and tests it, so a click after the tag is gone does nothing.
  button->onClick.AddPersistentListener([tag = Engine::Ref<TownSignBlueTitleUI>(tag)] {
    if (tag) tag->OnClickButton();
  });
  // Both icons sit on the same spot, so only one may be active. The template starts with the input
  // icon, and Init on the tag picks the one for its mode.
  tag->inputIcon = UI::UIBuild::Child("InputIcon", root.transform(), {60, 60}, {180, 0})->gameObject();
  tag->viewIcon = UI::UIBuild::Child("ViewIcon", root.transform(), {60, 60}, {180, 0})->gameObject();
  tag->viewIcon->SetActive(false);
}

}  // namespace

void TownSignBlueprints::Register() {
  Engine::Resources::RegisterBlueprint(TownSignBlueTitleUI::kBlueprintPath, &BuildTitleTag);
  PlimoraUITownSignPopup::RegisterTemplate();
  BuildingNameSettingPopup::RegisterTemplate();
  PlimoraUIWiseSayingPopup::RegisterTemplate();
}

}  // namespace Plimora
