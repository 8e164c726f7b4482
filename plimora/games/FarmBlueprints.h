// FarmBlueprints: the farm's tree templates, one per kind ("Blueprints/MiboTown/Mibo<Kind>Tree"): the
// tree with its animation driver; and the farm interior's screens (FarmScreenBlueprints.cpp). Register
// once at start, before a farm plants or loads a tree. Main thread only.
#pragma once

namespace Engine {
class GameObject;
}

namespace Plimora {

class MiboFarmTreeManager;


struct FarmBlueprints {
  static void Register();
  static void BuildTree(Engine::GameObject& root);
  // The overlay, care buttons, seed panel, each soil's planting buttons, the fruit seller and the sign.
  static void BuildScreens(Engine::GameObject& interior, MiboFarmTreeManager& registry);
};

}  // namespace Plimora
