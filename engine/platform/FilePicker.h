// FilePicker: the phone's document picker, limited to files of given extensions. This is the
// headless stand-in: FilePickerDriver plays the user, and the choice reaches the callback on the
// main thread in the next frame. Any thread; the callback runs on the main thread.
//
//   if (!Engine::FilePicker::IsFilePickerBusy())
//     Engine::FilePicker::PickFile([](std::string path) { if (!path.empty()) Upload(path); }, {"pdf"});
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class FilePicker {
 public:
  // The chosen file, empty when the user cancelled.
  using PickCallback = std::function<void(std::string path)>;

  // Extensions without the dot, any case; none offers every file. False (the callback is never
  // called) while another pick is open.
  static bool PickFile(PickCallback callback, std::vector<std::string> allowedExtensions);
  static bool IsFilePickerBusy();
};

}  // namespace Engine
