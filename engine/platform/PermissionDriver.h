// PermissionDriver: the user's side of Permission in a headless run: which dialogs are open, the
// user's answer to them, and what the phone already holds before the app asks. Answers are given on
// the phone's thread and reach the app's callbacks in the next frame. Cleared when the engine resets.
// Any thread.
//
//   Engine::PermissionDriver::Answer("android.permission.RECORD_AUDIO", Engine::PermissionResult::Granted);
//   engine.Frames(1);   // the app's callback runs
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Permission.h"

namespace Engine {

class PermissionDriver {
 public:
  // The names of the open dialogs, oldest first; the same name twice when asked twice.
  static std::vector<std::string> OpenDialogs();
  // Answers every open dialog of the permission; the phone remembers the answer. False when none is
  // open.
  static bool Answer(const std::string& permission, PermissionResult result);
  // What the phone holds before anything is asked (settings, an earlier run).
  static void SetState(const std::string& permission, PermissionResult state);
};

}  // namespace Engine
