/*
 * Turns a point on the ground into a touch on the on-screen joystick. Each Toward call measures
 * the way left, turns it into the camera's or player's heading and moves one held finger to match.
 * The touch stays down across calls, with touching_ remembering it, until Lift ends it.
 */
#include "apps/plimora/StickSteer.h"

#include <algorithm>
#include <cmath>

#include "apps/plimora/WalkingPlayer.h"
#include "engine/input/InputDriver.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIDriver.h"
#include "plimora/avatar/JoystickController.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/core/Client.h"

namespace Plimora::Headless {

StickSteer::Outcome StickSteer::Toward(Engine::Vector3 target, float reach) {
  Client* client = Client::GetInstance();
  JoystickController* stick = client ? client->Joystick() : nullptr;
  PlayerController* walker = WalkingPlayer();
  Engine::Camera* camera = Engine::Camera::main();
  if (!stick || !stick->Background() || !stick->Handle() || !walker || !camera) return Outcome::NoStick;
  const Engine::Vector3 delta = target - walker->transform()->position();
  const Engine::Vector3 way{delta.x, 0, delta.z};
  // With a reach of 0 this also catches a zero-length way before it is normalized.
  if (way.magnitude() <= reach) return Outcome::There;
  const Engine::Transform* heading = walker->IsFirstPersonMode() ? walker->transform() : camera->transform();
  const float yaw = heading->eulerAngles().y * Engine::Mathf::Deg2Rad;
  const Engine::Vector3 dir = way.normalized();
  // Rotates the world direction into stick axes, x to the right and y ahead: at yaw 90 degrees, a
  // way along +x gives a push of (0, 1).
  const Engine::Vector2 push{dir.x * std::cos(yaw) - dir.z * std::sin(yaw), dir.x * std::sin(yaw) + dir.z * std::cos(yaw)};
  // Full push from 2 units away, half at 1, and never below 0.3.
  const float strength = std::min(1.0f, std::max(0.3f, way.magnitude() / 2));
  const Engine::Vector2 centre = Engine::UIDriver::ScreenCenter(stick->Background()->gameObject());
  const float range = (stick->Background()->rect().height - stick->Handle()->rect().height) * 0.5f;
  const Engine::Vector2 finger{centre.x + push.x * range * strength, centre.y + push.y * range * strength};
  // The touch begins at the stick's centre, and the move after it makes the push.
  if (!touching_) Engine::InputDriver::BeginTouch(finger_, centre);
  Engine::InputDriver::MoveTouch(finger_, finger, touching_ ? 0 : 1);
  touching_ = true;
  return Outcome::Moving;
}

// Does nothing when no touch is down, so it may be called repeatedly.
void StickSteer::Lift() {
  if (!touching_) return;
  Engine::InputDriver::EndTouch(finger_);
  touching_ = false;
}

}  // namespace Plimora::Headless
