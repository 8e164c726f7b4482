/*
 * Keeps the last relayed text and hands it to the scene's signs, inactive ones included.
 */
#include "plimora/media/PlimoraSceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/media/MediaRoomTextBoxUI.h"

namespace Plimora {

std::string& PlimoraSceneManager::Content() {
  static std::string content;
  // A static's initializer runs once, so the hook that empties the text on reset is added on the
  // first call only.
  static const bool hooked = (Engine::AddResetHook([] { content.clear(); }), true);
  (void)hooked;
  return content;
}

void PlimoraSceneManager::UpdateMediaRoomTextBox(const std::string& content) {
  Content() = content;
  Engine::Debug::Log("[PlimoraSceneManager] UpdateMediaRoomTextBox");
  for (MediaRoomTextBoxUI* sign : Engine::FindObjectsOfType<MediaRoomTextBoxUI>(true)) sign->SetContent(content, false);
}

}  // namespace Plimora
