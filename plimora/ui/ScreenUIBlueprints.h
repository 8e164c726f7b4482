// ScreenUIBlueprints: the templates of the in-space overlay written as blueprint builders: the
// overlay itself, the action-button strip, its default button and the store interior's go-to-town
// pair, registered under the paths the downloaded bundle names them by; and the action-button data
// with an entry for every button name in use (icons come with the art), registered as the data-asset
// builder the bundle names. Main thread only.
//
//   ScreenUIBlueprints::Register();   // again after a test resets the engine
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "plimora/ui/ActionUIButtonGuideHandler.h"
#include "plimora/ui/ActionUIButtonsData.h"

namespace Plimora::UI {

class ScreenUIBlueprints {
 public:
  static constexpr const char* kActionButtonNames[] = {
      "Sit",      "Bed",       "DecorateAvatar", "Dwellprint", "TownEdit",   "Talk",     "AINpcTalk",
      "Watch",    "Text",      "Mission",        "Buy",        "Advertisement", "MoveTown", "MiboGallery",
      "Capture",  "Sound_On",  "Sound_Off",      "Play",       "Pause",      "FullScreen", "Report",
      "Arrow_L",  "Arrow_R",   "Youtube",        "Document",   "Album",      "Tivra",    "Board",
      "Heart"};

  static void Register();

  static void BuildScreenUIManager(Engine::GameObject& root);
  static void BuildActionUI(Engine::GameObject& root);
  static void BuildActionUIButton(Engine::GameObject& root);
  // The speech bubble of an action button, on a child of it.
  static ActionUIButtonGuideHandler* BuildGuideBubble(Engine::GameObject& button);
  static void BuildIndoorGotoTownOrOut(Engine::GameObject& root);
  // One entry per name, each on the default button template.
  static std::shared_ptr<ActionUIButtonsData> MakeActionButtonsData();
};

}  // namespace Plimora::UI
