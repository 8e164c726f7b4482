// ScreenTour: the headless user's walk through every built screen, the way a user reaches each one:
// from the lobby into the town once the bundles are in, the overlay's buttons, every entry of the
// main menu and the pages of the settings. Each screen a tap opens is printed ("[tour] X opens Y")
// once it has settled and closed again the way its own buttons close it; a tap that opens nothing
// it should, a wait that runs out, or a miss on a settled screen (ScreenCheck: a button without a
// visible label or picture, a missing picture, an overflowing label) prints "[tour] FAIL: ..." and
// counts. With screenshots, each screen it opens is pictured (as "<scene>-screen-<name>"; a popup
// as every popup is) before it is closed. Plain object owned by the headless user; main thread,
// between frames (a tap runs frames of its own).
#pragma once

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "apps/plimora/ScreenSettle.h"

namespace Engine {
class GameObject;
}

namespace Plimora::Headless {

class Screenshots;

class ScreenTour {
 public:
  explicit ScreenTour(Screenshots* screenshots = nullptr);

  // Looks at the screen whenever a popup has come up or the scene has changed, so that what the
  // user answers on the way (the start scene's questions, the lobby's popups) is checked too; once a
  // frame, before the user answers.
  void Look();
  // Advances the walk by what is ready; once a frame.
  void Step();
  bool Finished() const { return next_ >= actions_.size(); }
  int Failures() const { return failures_; }

 private:
  using Action = std::function<bool()>;  // called once a frame until it says it is done
  using Finder = std::function<Engine::GameObject*()>;

  void Then(Action action);
  void Settle();
  void WaitFor(std::string what, std::function<bool()> ready);
  // Taps the button; the screen `opened` finds must then show, and `close` puts it away.
  void Visit(std::string label, Finder button, std::string screen, Finder opened,
             std::function<void(Engine::GameObject*)> close);
  void VisitMenuEntry(const char* button, std::string screen, Finder opened,
                      std::function<void(Engine::GameObject*)> close);
  void VisitSettingPage(const char* button, const char* page);
  void Fail(const std::string& what);
  // Fails on every miss ScreenCheck finds on what the settled screen shows (every root canvas, and
  // the screen itself when it stands on none), each once; named after the screen, by path.
  void Inspect(const Engine::GameObject& screen);
  // The same for a screen by name; without an object, for what the scene shows.
  void Inspect(const std::string& name, const Engine::GameObject* screen);

  Screenshots* screenshots_;
  ScreenSettle settle_;  // a screen is looked at, and closed, once its open movement has ended
  std::vector<Action> actions_;
  std::size_t next_ = 0;
  int frames_ = 0;  // spent in the current action
  int failures_ = 0;
  std::set<std::string> reported_;  // misses already printed, "template: path: what"
  std::string lookedAt_;            // the scene and the popups of the last Look
};

}  // namespace Plimora::Headless
