/*
 * Loads the template named by the furniture folder plus the stored path and gives each caller a
 * new instance, or null.
 */
#include "plimora/space/BlueprintlModelExtend.h"

#include "engine/core/Objects.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/space/SymbolResources.h"

namespace ZARARezaz {

Engine::GameObject* BlueprintlModelExtend::GetLoadedObject() const {
  const auto* blueprint = Plimora::ResourceManager::Load<Engine::GameObject>(
      std::string(SymbolResources::FURNITURES) + blueprintPath, ".blueprint");
  return blueprint ? Engine::Instantiate(blueprint) : nullptr;
}

}  // namespace ZARARezaz
