// PlimoraSceneManager: the scene-wide relay of a media space: the session's call puts a received sign
// text on every media-room sign of the scene. Process-wide; main thread only.
#pragma once

#include <string>

namespace Plimora {

class PlimoraSceneManager {
 public:
  // Shows the content on every media-room sign of the scene, without storing or sending it again; a
  // blank " " clears the signs, an empty text leaves them unchanged.
  static void UpdateMediaRoomTextBox(const std::string& content);
  // The last content relayed.
  static const std::string& MediaRoomTextBoxContent() { return Content(); }

 private:
  static std::string& Content();
};

}  // namespace Plimora
