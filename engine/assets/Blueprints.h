// Blueprints: object templates made by C++ builder functions registered under a resource path
// ("Blueprints/Client", "_Local/Blueprints/UI/Canvas/MemberManagerUI"). A template is built once,
// on first use, under a hidden holder that is inactive and survives scene loads, so the template
// never wakes and GameObject::Find does not see it; Instantiate copies it, and the copies wake as
// live objects. Bundles name blueprints but never carry code: a bundle's blueprint entry resolves
// to a builder registered here. Registrations and templates are cleared when the engine resets.
// Main thread only.
//
//   Engine::Blueprints::Register("Blueprints/UI/TopToastMessageUI", [](Engine::GameObject& root) {
//     root.AddComponent<Engine::RectTransform>();
//     root.AddComponent<TopToastMessageUI>();
//   });
//   Engine::GameObject* toast = Engine::Instantiate(Engine::Blueprints::Get("Blueprints/UI/TopToastMessageUI"));
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

namespace Engine {

// Fills the template's root object (already named after the path's last part, e.g. "Client").
using BlueprintBuilder = std::function<void(GameObject& root)>;

class Blueprints {
 public:
  // Paths compare without case; a second registration of a path replaces the first (and its
  // template, if built).
  static void Register(std::string path, BlueprintBuilder builder);
  static bool IsRegistered(std::string_view path);
  // The template, built now if it was not; null when no builder is registered.
  static GameObject* Get(std::string_view path);
  // The inactive object all templates sit under.
  static Transform* holder();
};

}  // namespace Engine
