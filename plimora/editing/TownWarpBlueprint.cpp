/*
 * Registers, under kPath, a builder that adds a HomeExit to the root object it is given.
 */
#include "plimora/editing/TownWarpBlueprint.h"

#include <string>

#include "engine/assets/Blueprints.h"
#include "plimora/editing/HomeExit.h"

namespace Plimora {

void TownWarpBlueprint::Register() {
  Engine::Blueprints::Register(std::string(kPath), [](Engine::GameObject& root) { root.AddComponent<HomeExit>(); });
}

}  // namespace Plimora
