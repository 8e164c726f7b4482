// FilePickerDriver: the user's side of FilePicker in a headless run: the open picker's extensions,
// the chosen file or the cancel. Answers are given on the phone's thread and reach the app's
// callback in the next frame. Cleared when the engine resets. Any thread.
//
//   Engine::FilePickerDriver::Pick(pdfPath);
//   engine.Frames(1);
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Engine {

class FilePickerDriver {
 public:
  // The extensions the open picker offers; none when no picker is open.
  static std::optional<std::vector<std::string>> OpenPick();
  // The user chooses an existing file the picker offers; false, and the picker stays open,
  // otherwise (or when none is open).
  static bool Pick(const std::string& path);
  // False when none is open.
  static bool Cancel();
};

}  // namespace Engine
