/*
 * Turns a built space back into records and lets builders add states to its layers. The record's
 * constructor asks the component for the local transform and for one SpaceLayer record per usable
 * layer object.
 */
#include "plimora/space/MultiLayeredSpaceStructure.h"

#include "plimora/space/MultiLayeredSpace.h"
#include "plimora/space/SpaceLayerStructure.h"
#include "plimora/space/StructureValues.h"

namespace ZARARezaz {

MultiLayeredSpace::MultiLayeredSpace(bool active, const std::filesystem::path& folder,
                                     const MultiLayeredSpaceStructure& component)
    : name(NameOf(component)),
      active(active),
      transform(component.GetTransform()),
      spaceLayers(component.GetSpaceLayers(folder)) {}

std::shared_ptr<Transform> MultiLayeredSpaceStructure::GetTransform() const { return LocalTransformOf(*gameObject()); }

std::vector<std::shared_ptr<SpaceLayer>> MultiLayeredSpaceStructure::GetSpaceLayers(
    const std::filesystem::path& folder) const {
  std::vector<std::shared_ptr<SpaceLayer>> out;
  for (const auto& ref : SpaceLayers) {
    // Entries whose object is gone or has no SpaceLayerStructure are left out, so positions in the
    // result can differ from those in SpaceLayers.
    const auto* component = ref ? ref->GetComponent<SpaceLayerStructure>() : nullptr;
    if (component != nullptr) out.push_back(std::make_shared<SpaceLayer>(folder, *component));
  }
  return out;
}

void MultiLayeredSpaceStructure::AddState(int layerIndex, Engine::GameObject* state) const {
  if (layerIndex < 0 || layerIndex >= static_cast<int>(SpaceLayers.size())) return;
  const Engine::GameObject* layer = SpaceLayers[layerIndex].get();
  if (auto* component = layer ? layer->GetComponent<SpaceLayerStructure>() : nullptr) component->AddState(state);
}

}  // namespace ZARARezaz
