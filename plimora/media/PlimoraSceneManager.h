// PlimoraSceneManager: the scene-wide parts of a media space. So far the content of the media
// room's text boxes, which the session's call sets on every client; the text boxes themselves come
// with the media screens' own work. Process-wide; main thread only.
#pragma once

#include <string>

#include "engine/core/Engine.h"

namespace Plimora {

class PlimoraSceneManager {
 public:
  // Shows the content in every media-room text box of the scene, without sending it again.
  static void UpdateMediaRoomTextBox(const std::string& content) { Content() = content; }
  static const std::string& MediaRoomTextBoxContent() { return Content(); }

 private:
  static std::string& Content() {
    static std::string content;
    static const bool hooked = (Engine::AddResetHook([] { content.clear(); }), true);
    (void)hooked;
    return content;
  }
};

}  // namespace Plimora
