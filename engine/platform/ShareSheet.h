// ShareSheet: the phone's share sheet, set up like a builder: files, or a title and a text, and a
// callback that hears the result and the app the user chose. This is the headless stand-in:
// ShareSheetDriver plays the user, and the result reaches the callback on the main thread in the
// next frame. A newer sheet replaces one still open. Any thread; the callback on the main thread.
//
//   Engine::ShareSheet().SetTitle("초대").SetText(text)
//       .SetCallback([](Engine::ShareResult r, std::string target) { Log(r, target); }).Share();
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class ShareResult { Unknown, Shared, NotShared };

std::string_view ShareResultName(ShareResult result);

class ShareSheet {
 public:
  // The result and the chosen app (empty when none was chosen).
  using Callback = std::function<void(ShareResult result, std::string shareTarget)>;

  ShareSheet& AddFile(std::string path);
  ShareSheet& SetTitle(std::string title);
  ShareSheet& SetSubject(std::string subject);
  ShareSheet& SetText(std::string text);
  ShareSheet& SetCallback(Callback callback);
  // Opens the sheet. False (logged, nothing opens) with nothing to share or a file that is missing.
  bool Share() const;

  const std::vector<std::string>& Files() const { return files_; }
  const std::string& Title() const { return title_; }
  const std::string& Subject() const { return subject_; }
  const std::string& Text() const { return text_; }

 private:
  std::vector<std::string> files_;
  std::string title_, subject_, text_;
  Callback callback_;
};

}  // namespace Engine
