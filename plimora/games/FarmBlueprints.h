// FarmBlueprints: the farm's tree templates, one per kind ("Blueprints/MiboTown/Mibo<Kind>Tree"): the
// tree with its animation driver. Register once at start, before a farm plants or loads a tree. Main
// thread only.
#pragma once

namespace Engine {
class GameObject;
}

namespace Plimora {

struct FarmBlueprints {
  static void Register();
  static void BuildTree(Engine::GameObject& root);
};

}  // namespace Plimora
