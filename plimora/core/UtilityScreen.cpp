// Screen orientation changes and the keyboard height of Utility.
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "plimora/core/Client.h"
#include "plimora/core/Utility.h"

namespace Plimora {
namespace {

// A device turns within a second; a screen that never turns must not hold its caller forever.
constexpr double kTurnTimeoutSec = 3.0;

bool Portrait() { return Engine::Screen::height() >= Engine::Screen::width(); }
bool Landscape() { return Engine::Screen::width() > Engine::Screen::height(); }

bool TimedOut(double started, const char* what) {
  if (Engine::Time::realtimeSinceStartup() - started < kTurnTimeoutSec) return false;
  Engine::Debug::LogWarning(std::string("[Utility] the screen did not turn to ") + what + " in time");
  return true;
}

// Auto-rotation turns to either landscape side, and to portrait when asked; never upside down.
void AllowAutorotation(bool portrait) {
  Engine::Screen::SetAutorotateToPortrait(portrait);
  Engine::Screen::SetAutorotateToPortraitUpsideDown(false);
  Engine::Screen::SetAutorotateToLandscapeLeft(true);
  Engine::Screen::SetAutorotateToLandscapeRight(true);
}

}  // namespace

Engine::Routine Utility::ChangeToPortrait(std::function<void()> onChangedAction) {
  Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);
  const double started = Engine::Time::realtimeSinceStartup();
  while (!Portrait() && !TimedOut(started, "portrait")) co_await Engine::NextFrame();
  if (Client* client = Client::GetInstance()) client->RefreshRecorderTexture();
  if (onChangedAction) onChangedAction();
}

Engine::Task<> Utility::ChangeToLandscape(Engine::ScreenOrientation orientation,
                                          std::function<void()> onChangedAction) {
  Engine::Screen::SetOrientation(orientation == Engine::ScreenOrientation::LandscapeRight
                                     ? Engine::ScreenOrientation::LandscapeRight
                                     : Engine::ScreenOrientation::LandscapeLeft);
  const double started = Engine::Time::realtimeSinceStartup();
  while (!Landscape() && !TimedOut(started, "landscape")) co_await Engine::NextFrame();
  AllowAutorotation(false);
  Engine::Screen::SetOrientation(Engine::ScreenOrientation::AutoRotation);
  if (Client* client = Client::GetInstance()) client->RefreshRecorderTexture();
  if (onChangedAction) onChangedAction();
}

void Utility::ChangeToAutoRotate(std::function<void()> onChangedAction) {
  AllowAutorotation(true);
  Engine::Screen::SetOrientation(Engine::ScreenOrientation::AutoRotation);
  if (onChangedAction) onChangedAction();
}

int Utility::GetKeyboardHeight(bool /*includeInput*/) {
  // The keyboard's input line is drawn inside the area the device reports, so both ask the same.
  return GetKeyboardSize();
}

int Utility::GetKeyboardSize() {
  if (!Engine::TouchScreenKeyboard::visible()) return 0;
  // The screen height minus the visible frame's height is the area the keyboard covers.
  return static_cast<int>(Engine::TouchScreenKeyboard::area().height);
}

}  // namespace Plimora
