// StepDonationBlueprints: what the step-donation floor is made of, under the paths its layout names:
// the digit board (nine slots of twenty digit pieces each, the children 2d and 2d+1 drawing digit
// d), the floor leaves that light under the player's feet, the information board that opens the
// totals, and the floor's panel "ESGIndoorUI" with its totals panel. WireScreen hands the floor's
// exhibition screens to its indoor. Register once at start; main thread.
#pragma once

#include "engine/assets/PlaceLayout.h"
#include "engine/core/GameObject.h"

namespace Plimora {

class ESGInDoor;

class StepDonationBlueprints {
 public:
  static constexpr const char* kDigitBoard = "Blueprints/Places/ESG/DigitBoard";
  static constexpr const char* kLeaf = "Blueprints/Places/ESG/Leaf";
  static constexpr const char* kInfoBoard = "Blueprints/Places/ESG/InfoBoard";
  static constexpr const char* kPanelName = "ESGIndoorUI";
  static constexpr int kDigitSlots = 9;

  static void Register();
  static void BuildESGIndoorUI(Engine::GameObject& root);
  // An exhibition screen of the layout ("sortNo" its place in the floor's list) shows the floor's
  // exhibition and stops with the floor; other nodes are left alone.
  static void WireScreen(ESGInDoor& indoor, Engine::GameObject& made, const Engine::PlaceNode& node);
};

}  // namespace Plimora
