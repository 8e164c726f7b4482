// ChangeSceneHelper: the full clean-up scene change of logout, start-up retries and an unexpected
// session end: it reports leaving the space and the menu, ends and removes a running session,
// resets the scene-change state (keeping the started flag), starts the change and destroys the
// client root at once. Static; main thread only.
//
//   Plimora::ChangeSceneHelper::CleanupObjectsAndChangeScene("MiboIntro");
#pragma once

#include <string>

namespace Plimora {

class ChangeSceneHelper {
 public:
  static void CleanupObjectsAndChangeScene(const std::string& sceneName);
  // Ends and removes a running session, then, for a name, changes to that scene with the loading
  // picture. False when a name was given and the change was refused.
  static bool CleanupSessionAndChangeScene(const std::string& sceneName);
};

}  // namespace Plimora
