/*
 * Walks the player forward once by a touch on the on-screen stick, then waits for it to come to
 * rest. The calls to Step share a small state: pushed_ tells whether the finger has gone down,
 * lifted_ whether it has come up, and done_ makes later calls return true at once. The stick and
 * the player are looked up anew on each step, and the walk ends if either is missing.
 */
#include "apps/plimora/JoystickStroll.h"

#include <cstdio>

#include "apps/plimora/WalkingPlayer.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/UIDriver.h"
#include "plimora/avatar/JoystickController.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/core/Client.h"
#include "plimora/session/SessionManager.h"

namespace Plimora::Headless {

bool JoystickStroll::Step() {
  if (done_) return true;
  Client* client = Client::GetInstance();
  JoystickController* stick = client ? client->Joystick() : nullptr;
  PlayerController* walker = WalkingPlayer();
  if (!stick || !stick->Background() || !stick->Handle() || !walker) {
    std::printf("[user] finds no joystick or player to walk with\n");
    return done_ = true;
  }
  const Engine::Vector2 centre = Engine::UIDriver::ScreenCenter(stick->Background()->gameObject());
  if (pushed_ < 0) {
    // Straight up the stick, to its rim: full speed ahead of the camera.
    const float reach = (stick->Background()->rect().height - stick->Handle()->rect().height) * 0.5f;
    Engine::InputDriver::BeginTouch(kFinger, centre);
    Engine::InputDriver::MoveTouch(kFinger, {centre.x, centre.y + reach}, 1);
    start_ = walker->transform()->position();
    pushed_ = 0;
    return false;
  }
  const Engine::Vector3 at = walker->transform()->position();
  if (!lifted_) {
    // The distance is measured straight from start_, so a player pushing against a wall gains
    // none; the frame cap then lifts the finger.
    if (++pushed_ < kMostPushFrames && Engine::Vector3::Distance(start_, at) < kDistance) return false;
    Engine::InputDriver::EndTouch(kFinger);
    lifted_ = true;
    return false;
  }
  // The first step after the lift has no last_ and counts as zero. Ten steps in a row under a
  // millimetre of movement must follow, and a single larger one starts the count again.
  still_ = last_ && Engine::Vector3::Distance(*last_, at) < 0.001f ? still_ + 1 : 0;
  last_ = at;
  if (still_ < kStillFrames) return false;
  std::printf("walk: %s stopped at (%.2f, %.2f)\n", SessionManager::Instance()->NickName().c_str(), at.x, at.z);
  std::fflush(stdout);
  return done_ = true;
}

}  // namespace Plimora::Headless
