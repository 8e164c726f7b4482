// Screenshots: one PNG of the screen for each screen the client passes, written into a folder and
// named by order and scene: "003-MiboLobby.png" when a scene has loaded, "004-MiboLobby-popup-
// CommonPopup.png" when a popup opens over it. Each is captured at the end of the first frame in
// which the screen has settled after it appeared (ScreenSettle), so fades and open movements have
// ended; a popup that closes before that is captured as it starts to close (one destroyed first is
// not), and a scene that gives way to the next one before it settled (the hop scene of a change) is
// not captured. Prints
// "[screenshot] PATH" for each. Plain object owned by the runner; main thread only.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "apps/plimora/ScreenSettle.h"

namespace Plimora::UI {
class PlimoraUIPopupBase;
}

namespace Plimora::Headless {

class Screenshots {
 public:
  explicit Screenshots(std::filesystem::path folder) : folder_(std::move(folder)) {}
  ~Screenshots();
  Screenshots(const Screenshots&) = delete;
  Screenshots& operator=(const Screenshots&) = delete;

  // Creates the folder and starts listening; false (printed) when the folder cannot be made.
  bool Begin();
  // One picture of the active scene named "<scene>-<name>", once the screen has settled.
  void Take(const std::string& name);
  // True while a picture asked for, or of a scene or popup that came up, is still to be written.
  bool Waiting() const { return !pending_.empty(); }
  int written() const { return written_; }

 private:
  struct Pending {
    std::string name;
    Engine::Ref<UI::PlimoraUIPopupBase> popup;  // empty for a scene
  };

  enum class Verdict { Wait, Take, Drop };

  void OnSceneLoaded(const std::string& scene);
  void EndOfFrame();
  void NoticeNewPopups();
  Verdict Judge(const Pending& shot) const;
  void Write(const std::string& name);

  std::filesystem::path folder_;
  ScreenSettle settle_;
  std::vector<Pending> pending_;
  std::vector<Engine::ObjectId> shownPopups_;  // the active popups at the last end of frame
  Engine::EventHandle sceneHandle_ = 0;
  Engine::EventHandle frameHandle_ = 0;
  int written_ = 0;
};

}  // namespace Plimora::Headless
