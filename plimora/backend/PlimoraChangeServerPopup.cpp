/*
 * Lets the user pick the product or develop server in a confirm and cancel popup, and asks for a
 * restart if the choice changed. RegisterTemplate registers BuildTemplate, which adds two grouped
 * toggles to the common layout; Start then turns on the one for the current environment, and
 * OnClickedConfirm hands the chosen one to MiboNetworkManager. The manager's change event, not the
 * click itself, decides whether the restart notice appears.
 */
#include "plimora/backend/PlimoraChangeServerPopup.h"

#include <string>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/core/NativeUtility.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora::Network {
namespace {

using Environment = MiboNetworkManager::ServerEnvironmentType;

Engine::Toggle* MakeToggle(std::string name, Engine::Transform* parent, std::string caption,
                           Engine::ToggleGroup* group) {
  Engine::RectTransform* rect = UI::UIBuild::Child(std::move(name), parent, {300, 80});
  Engine::Image* box = UI::UIBuild::Fill(*rect->gameObject(), Engine::Color::white());
  Engine::RectTransform* mark = UI::UIBuild::Child("Checkmark", rect, {40, 40}, {-120, 0});
  Engine::Image* check = UI::UIBuild::Fill(*mark->gameObject(), Engine::Color::black());
  UI::UIBuild::MakeLabel("Label", rect, std::move(caption), {220, 80}, 32)->SetColor(Engine::Color::black());
  auto* toggle = rect->gameObject()->AddComponent<Engine::Toggle>();
  toggle->SetTargetGraphic(box);
  toggle->SetGraphic(check);
  toggle->SetGroup(group);
  return toggle;
}

void ShowRestartPopup() {
  using namespace UI;
  PlimoraUICommonPopup* popup = PlimoraUIManager::Instance().RequestGetCommonPopup();
  // The new environment is already set by now, so a missing popup costs the notice but does not
  // undo the choice.
  if (!popup) {
    Engine::Debug::LogError("[PlimoraChangeServerPopup] no common popup for the restart notice");
    return;
  }
  (popup | setContent(std::string(PlimoraChangeServerPopup::kRestartContent)) |
   addConfirmButtonClicked([] { NativeUtility::Quit(); }))
      ->Show();
}

}  // namespace

void PlimoraChangeServerPopup::Start() {
  PlimoraUIConfirmCancelPopup::Start();
  const Environment environment = MiboNetworkManager::Instance().ServerEnvironment();
  if (environment == Environment::Develop && developServerToggle) developServerToggle->SetIsOn(true);
  if (environment == Environment::Product && productServerToggle) productServerToggle->SetIsOn(true);
}

void PlimoraChangeServerPopup::OnClickedConfirm() {
  MiboNetworkManager& client = MiboNetworkManager::Instance();
  bool changed = false;
  // The listener refers to a local variable, so it must be removed before this method returns. The
  // flag only catches a change announced during the SetServerEnvironment call.
  const Engine::EventHandle listening = client.OnServerEnvironmentChanged.Add([&changed](Environment) { changed = true; });
  // Product is looked at first, and with neither toggle on nothing is set, so no notice follows.
  if (productServerToggle && productServerToggle->isOn()) {
    client.SetServerEnvironment(Environment::Product);
  } else if (developServerToggle && developServerToggle->isOn()) {
    client.SetServerEnvironment(Environment::Develop);
  }
  client.OnServerEnvironmentChanged.Remove(listening);
  PlimoraUIConfirmCancelPopup::OnClickedConfirm();
  if (changed) ShowRestartPopup();
}

void PlimoraChangeServerPopup::RegisterTemplate() { UI::UIBlueprints::AddLocalPopup(kTemplatePath, &BuildTemplate); }

void PlimoraChangeServerPopup::BuildTemplate(Engine::GameObject& root) {
  // The cast holds because the factory passed here adds exactly this type.
  auto* popup = static_cast<PlimoraChangeServerPopup*>(UI::UIBlueprints::BuildAutoSizeConfirmCancelPopup(
      root, [](Engine::GameObject& popupRoot) { return popupRoot.AddComponent<PlimoraChangeServerPopup>(); }));
  Engine::Transform* box = popup->content->transform()->parent();
  // Two toggles of 300 with a spacing of 40 take 640 of the 720 width.
  Engine::RectTransform* row = UI::UIBuild::Child("ServerToggles", box, {720, 80});
  row->SetSiblingIndex(1);  // between the content and the buttons
  row->gameObject()->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(80);
  auto* layout = row->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  layout->SetSpacing(40);
  // With child control off the toggles keep the 300 by 80 given in MakeToggle.
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  auto* group = row->gameObject()->AddComponent<Engine::ToggleGroup>();
  popup->productServerToggle = MakeToggle("ProductServerToggle", row, "Product", group);
  popup->developServerToggle = MakeToggle("DevelopServerToggle", row, "Develop", group);
}

}  // namespace Plimora::Network
