// ShareSheetDriver: the user's side of ShareSheet in a headless run: the open sheet and the user's
// answer (an app chosen, or the sheet dismissed). Answers are given on the phone's thread and reach
// the app's callback in the next frame. Cleared when the engine resets. Any thread.
//
//   EXPECT_EQ(Engine::ShareSheetDriver::OpenSheet()->Text(), text);
//   Engine::ShareSheetDriver::Answer(Engine::ShareResult::Shared, "com.example.chat");
#pragma once

#include <optional>
#include <string>

#include "engine/platform/ShareSheet.h"

namespace Engine {

class ShareSheetDriver {
 public:
  static std::optional<ShareSheet> OpenSheet();
  // Closes the open sheet with the result and the chosen app. False when none is open.
  static bool Answer(ShareResult result, const std::string& shareTarget = "");
};

}  // namespace Engine
