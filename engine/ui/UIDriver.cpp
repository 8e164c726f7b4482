/*
 * Turns a path or an object into a screen point, feeds input there and ticks the engine so the UI
 * can react. The path overloads look the object up through Require, which warns when there is
 * none, and the rest works on objects and points. Click checks what lies under the point before it
 * taps, and Type and SelectOption are built on it. Results tell what was hit or focused, not
 * whether a handler did anything.
 */
#include "engine/ui/UIDriver.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputFieldBase.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRaycaster.h"

namespace Engine {
namespace {

constexpr int kFinger = 0;

void Frames(int n) {
  for (int i = 0; i < n; ++i) Tick();
}

// Only warns and returns null, so each caller must handle a missing object. Type by path then
// warns twice: here, and for the field it did not get.
GameObject* Require(std::string_view path) {
  GameObject* go = UIDriver::Find(path);
  if (!go) Debug::LogWarning("UIDriver: no object at '" + std::string(path) + "'");
  return go;
}

}  // namespace

GameObject* UIDriver::Find(std::string_view path) {
  const auto slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  // "Canvas/Panel/OkButton" splits into "Canvas" and "Panel/OkButton"; without a slash the whole
  // path is the root's name and the rest is empty.
  const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  for (const Scene& scene : SceneManager::LoadedScenes())
    for (GameObject* root : scene.GetRootGameObjects()) {
      if (root->name() != rootName) continue;
      // When the rest is not found here the search goes on, as another root, in this scene or the
      // next, may have the same name.
      if (Transform* t = root->transform()->Find(rest)) return t->gameObject();
    }
  return nullptr;
}

Vector2 UIDriver::ScreenCenter(const GameObject* go) {
  auto* rt = go ? RectTransform::Of(go->transform()) : nullptr;
  // An object without a RectTransform gives its position's x and y, and a null one gives zero.
  if (!rt) return go ? Vector2(go->transform()->position().x, go->transform()->position().y) : Vector2::zero();
  std::array<Vector3, 4> c;
  rt->GetWorldCorners(c);
  // The middle of two opposite corners is the centre even when the rect is rotated.
  return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

GameObject* UIDriver::HitAt(Vector2 screen) {
  std::vector<RaycastResult> hits;
  UIRaycaster::RaycastAll(screen, hits);
  return hits.empty() ? nullptr : hits.front().gameObject.get();
}

void UIDriver::TapAt(Vector2 screen) {
  InputDriver::Tap(screen, kFinger);
  Frames(2);
}

bool UIDriver::Click(std::string_view path) { return Click(Require(path)); }

bool UIDriver::Click(GameObject* target) {
  if (!target) return false;
  const Vector2 at = ScreenCenter(target);
  GameObject* hit = HitAt(at);
  // A hit on a child counts, such as the label that covers a button.
  const bool onTarget = hit && hit->transform()->IsChildOf(target->transform());
  if (!onTarget)
    Debug::LogWarning("UIDriver: a tap on '" + target->name() + "' lands on " + (hit ? "'" + hit->name() + "'" : "nothing"));
  // onTarget was settled before this, because the tap may hide or move the very objects it was
  // judged by.
  TapAt(at);
  return onTarget;
}

bool UIDriver::Type(std::string_view path, const std::string& text) { return Type(Require(path), text); }

bool UIDriver::Type(GameObject* field, const std::string& text) {
  auto* input = field ? field->GetComponent<InputFieldBase>() : nullptr;
  if (!input) {
    Debug::LogWarning("UIDriver: no input field to type into");
    return false;
  }
  Click(field);
  // Click's result is not used; whether the field took the focus decides.
  if (!input->isFocused()) return false;
  if (TouchScreenKeyboard* kb = input->touchScreenKeyboard()) {
    // The on-screen keyboard is given its whole text: with "ab" there, typing "c" passes "abc".
    InputDriver::SetKeyboardText(kb->text() + text);
  } else {
    InputDriver::TypeText(text);
  }
  Frames(1);
  return true;
}

void UIDriver::Submit() {
  GameObject* selected = EventSystem::current()->currentSelectedGameObject();
  auto* input = selected ? selected->GetComponent<InputFieldBase>() : nullptr;
  // An inactive on-screen keyboard, or a selection that is no input field, falls through to the
  // Return key.
  if (input && input->touchScreenKeyboard() && input->touchScreenKeyboard()->active()) {
    InputDriver::KeyboardDone();
  } else {
    InputDriver::TapKey(KeyCode::Return);
  }
  Frames(2);
}

void UIDriver::Drag(Vector2 from, Vector2 to, int steps) {
  InputDriver::Drag(kFinger, from, to, steps);
  Frames(steps + 2);
}

bool UIDriver::Drag(std::string_view path, Vector2 delta, int steps) {
  GameObject* go = Require(path);
  if (!go) return false;
  const Vector2 from = ScreenCenter(go);
  Drag(from, from + delta, steps);
  return true;
}

bool UIDriver::Scroll(std::string_view path, Vector2 delta) {
  GameObject* go = Require(path);
  if (!go) return false;
  // The wheel input carries only a delta, so the mouse must be over the object first.
  InputDriver::MoveMouse(ScreenCenter(go));
  InputDriver::ScrollMouse(delta);
  Frames(1);
  return true;
}

bool UIDriver::SelectOption(std::string_view path, int index) {
  GameObject* go = Require(path);
  auto* dropdown = go ? go->GetComponent<Dropdown>() : nullptr;
  // The order matters: only a real dropdown is clicked, and list() is read after the click that
  // should open it.
  if (!dropdown || !Click(go) || !dropdown->list()) return false;
  for (Transform* t : dropdown->list()->GetComponentsInChildren<Transform>()) {
    // A test for a prefix; the colon keeps option 1 from matching "Item 10:".
    if (t->gameObject()->name().rfind("Item " + std::to_string(index) + ":", 0) == 0) return Click(t->gameObject());
  }
  return false;
}

}  // namespace Engine
