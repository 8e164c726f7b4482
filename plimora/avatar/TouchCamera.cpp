/*
 * Turns the change in touch positions between two frames into camera moves. The optional entries
 * of oldTouchPositions tell which gesture is running: both empty for none, the first for one
 * finger, both for two. The first frame of a gesture only records positions, so a finger put down
 * or lifted causes no jump.
 */
#include "plimora/avatar/TouchCamera.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace Plimora {

void TouchCamera::Start() { cameraComp = GetComponent<Engine::Camera>(); }

void TouchCamera::Update() {
  if (!cameraComp) return;
  const int count = Engine::Input::touchCount();
  if (count == 0) {
    oldTouchPositions = {};
  } else if (count == 1) {
    OneFinger(Engine::Input::GetTouch(0).position);
  } else {
    TwoFingers(Engine::Input::GetTouch(0).position, Engine::Input::GetTouch(1).position);
  }
}

void TouchCamera::MoveBy(Engine::Vector2 offset) {
  transform()->SetPosition(transform()->position() + transform()->rotation() * Engine::Vector3(offset.x, offset.y, 0));
}

void TouchCamera::OneFinger(Engine::Vector2 position) {
  if (oldTouchPositions[0] && !oldTouchPositions[1]) {
    // World units per pixel: the orthographic size is half the view's height, so 5 over 800 pixels
    // gives 0.0125.
    const float perPixel = cameraComp->orthographicSize() / static_cast<float>(cameraComp->pixelHeight()) * 2;
    MoveBy((*oldTouchPositions[0] - position) * perPixel);
    oldTouchPositions[0] = position;
    return;
  }
  // Reached on the first frame of a drag and when a second finger has just lifted.
  oldTouchPositions = {position, std::nullopt};
}

void TouchCamera::TwoFingers(Engine::Vector2 first, Engine::Vector2 second) {
  if (!oldTouchPositions[1]) {
    oldTouchPositions = {first, second};
    oldTouchVector = first - second;
    oldTouchDistance = oldTouchVector.magnitude();
    return;
  }
  const Engine::Vector2 screen{static_cast<float>(cameraComp->pixelWidth()), static_cast<float>(cameraComp->pixelHeight())};
  const Engine::Vector2 newVector = first - second;
  const float newDistance = newVector.magnitude();
  // Pan in two halves: shift to the old midpoint at the old roll and zoom, then, after both have
  // changed, shift back by the new one.
  MoveBy((*oldTouchPositions[0] + *oldTouchPositions[1] - screen) * (cameraComp->orthographicSize() / screen.y));
  const float sine = (oldTouchVector.y * newVector.x - oldTouchVector.x * newVector.y) / oldTouchDistance / newDistance;
  // Rounding can carry the sine past 1, where asin gives NaN. Fingers turning from (1, 0) to (0,
  // 1) give -1, a roll of -90 degrees, so the scene turns with them.
  const float roll = std::asin(Engine::Mathf::Clamp(sine, -1.0f, 1.0f)) * Engine::Mathf::Rad2Deg;
  transform()->SetLocalRotation(transform()->localRotation() * Engine::Quaternion::Euler(0, 0, roll));
  cameraComp->SetOrthographicSize(cameraComp->orthographicSize() * (oldTouchDistance / newDistance));
  MoveBy((first + second - screen) * (cameraComp->orthographicSize() / screen.y) * -1.0f);
  oldTouchPositions = {first, second};
  oldTouchVector = newVector;
  oldTouchDistance = newDistance;
}

}  // namespace Plimora
