/*
 * Turns a built layer object back into a SpaceLayer record by collecting its transform, its name
 * and the records of its state objects.
 */
#include "plimora/space/SpaceLayerStructure.h"

#include "plimora/space/MultiLayeredSpace.h"
#include "plimora/space/StateStructure.h"
#include "plimora/space/StructureValues.h"

namespace ZARARezaz {

SpaceLayer::SpaceLayer(const std::filesystem::path& folder, const SpaceLayerStructure& component)
    : transform(component.GetTransform()), states(component.GetStates(folder)) {
  // The name belongs to the base Space, so it cannot be set in the initializer list.
  name = NameOf(component);
}

std::shared_ptr<Transform> SpaceLayerStructure::GetTransform() const { return LocalTransformOf(*gameObject()); }

std::vector<std::shared_ptr<State>> SpaceLayerStructure::GetStates(const std::filesystem::path& folder) const {
  std::vector<std::shared_ptr<State>> out;
  out.reserve(States.size());
  for (const auto& ref : States) {
    // Skips empty references and objects without a StateStructure. With three entries, the second
    // of them gone, two records come out, so positions in the result need not match those in
    // States.
    const auto* component = ref ? ref->GetComponent<StateStructure>() : nullptr;
    if (component == nullptr) continue;
    if (auto state = component->GetState(folder)) out.push_back(std::move(state));
  }
  return out;
}

void SpaceLayerStructure::AddState(Engine::GameObject* state) {
  if (state == nullptr) return;
  States.emplace_back(state);
  state->transform()->SetParent(gameObject()->transform(), true);
}

}  // namespace ZARARezaz
