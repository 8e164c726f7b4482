// PanelBlueprints: the templates of the downloaded UI system data written as blueprint builders: the
// in-space overlay with its menu and alert buttons, the main menu with every one of its buttons, the
// minimap panel and the panels of other subsystems that the menu and the overlay open; and the
// builders of the data assets the default bundle names (the downloaded UI system data and the
// action-button data). Register makes the builders the shipped bundles name known; the app calls it
// at start-up and tests call the same, again after an engine reset. Main thread only.
//
//   PanelBlueprints::Register();
//   auto* menu = PlimoraUIManager::Instance().RequestGetUI<MainMenu>(true);   // once the bundles are in
#pragma once

#include <memory>
#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/core/GameObject.h"
#include "plimora/ui/PlimoraUISystemData.h"

namespace Plimora::UI {

class PanelBlueprints {
 public:
  static constexpr const char* kScreenUIManager = "Blueprints/UI/Panel/ScreenUIManager";
  static constexpr const char* kMainMenu = "Blueprints/UI/Panel/MainMenu";
  static constexpr const char* kMinimapUI = "Blueprints/UI/Panel/MinimapUI";
  static constexpr const char* kDecoratedHomeSelectUI = "Blueprints/UI/Panel/DecoratedHomeSelectUI";

  static void Register();
  // A panel of a feature folder, under "Blueprints/UI/Panel/" + name: registered now and taken into
  // the UI system data whenever it is made. Features call it from their own registration.
  static void RegisterPanel(std::string name, Engine::BlueprintBuilder builder);

  // The main menu: its buttons root holds one button per menu entry, named after the entry.
  static void BuildMainMenu(Engine::GameObject& root);
  static void BuildMinimapUI(Engine::GameObject& root);
  // The downloaded UI system data: every panel template above, by the builders registered here.
  static std::shared_ptr<PlimoraUISystemData> MakeUISystemData();
};

}  // namespace Plimora::UI
