/*
 * Rebuilds the plain XRSpace model from a space that exists as scene objects. The XRSpace
 * constructor copies the values stored on the root component and calls its getters, which look for
 * a component on a referenced or child object and make a new model from it. An object or component
 * that isn't there gives null rather than an error. The AddState overloads work in the other
 * direction and hand a scene object on to a layered space's component.
 */
#include "plimora/space/XRSpaceStructure.h"

#include "plimora/space/MultiLayeredSpace.h"
#include "plimora/space/MultiLayeredSpaceStructure.h"
#include "plimora/space/PrimalSpace.h"
#include "plimora/space/PrimalSpaceStructure.h"
#include "plimora/space/StructureValues.h"
#include "plimora/space/UtilHierarchy.h"
#include "plimora/space/XRSpace.h"

namespace ZARARezaz {
namespace {

// The active flag is a parameter, not read from the object, because the in-children getters find
// the component on a child but take the flag from the root's own reference.
std::shared_ptr<ZARARezaz::MultiLayeredSpace> ReadLayered(const Engine::GameObject* object, bool active,
                                                          const std::filesystem::path& folder) {
  const auto* component = object ? object->GetComponent<MultiLayeredSpaceStructure>() : nullptr;
  if (component == nullptr) return nullptr;
  return std::make_shared<ZARARezaz::MultiLayeredSpace>(active, folder, *component);
}

}  // namespace

// The sdk and version come from SDKInfo and not from the component, so a space read back carries
// the values of the running program. Only the single layered space is read here;
// GetMultiLayeredSpaces is not called.
XRSpace::XRSpace(const std::filesystem::path& folder, const XRSpaceStructure& component)
    : sdk(SDKInfo::NAME),
      version(SDKInfo::VERSION),
      name(NameOf(component)),
      spaceVersion(component.spaceVersion),
      playerPosition(component.playerPosition),
      scaleFactor(component.scaleFactor),
      transform(component.GetTransform()),
      apPosition(component.apPosition),
      primal(component.GetPrimalSpace(folder)),
      multi(component.GetMultiLayeredSpace(folder)) {}

std::shared_ptr<Transform> XRSpaceStructure::GetTransform() const { return LocalTransformOf(*gameObject()); }

// The data member PrimalSpace hides the type of the same name inside this class, so the type has
// to be written with its namespace. The same holds for MultiLayeredSpace.
std::shared_ptr<ZARARezaz::PrimalSpace> XRSpaceStructure::GetPrimalSpace(const std::filesystem::path& folder) const {
  const Engine::GameObject* object = PrimalSpace.get();
  const auto* component = object ? object->GetComponent<PrimalSpaceStructure>() : nullptr;
  if (component == nullptr) return nullptr;
  return std::make_shared<ZARARezaz::PrimalSpace>(object->activeSelf(), folder, *component);
}

std::shared_ptr<ZARARezaz::MultiLayeredSpace> XRSpaceStructure::GetMultiLayeredSpace(
    const std::filesystem::path& folder) const {
  const Engine::GameObject* object = MultiLayeredSpace.get();
  return ReadLayered(object, object && object->activeSelf(), folder);
}

std::vector<std::shared_ptr<ZARARezaz::MultiLayeredSpace>> XRSpaceStructure::GetMultiLayeredSpaces(
    const std::filesystem::path& folder) const {
  std::vector<std::shared_ptr<ZARARezaz::MultiLayeredSpace>> out;
  for (const auto& ref : MultiLayeredSpaces) {
    const Engine::GameObject* object = ref.get();
    // Entries without an object or component are skipped, so positions can shift: of three
    // references with the second one empty, the third comes back at index 1.
    if (auto space = ReadLayered(object, object && object->activeSelf(), folder)) out.push_back(std::move(space));
  }
  return out;
}

std::shared_ptr<ZARARezaz::PrimalSpace> XRSpaceStructure::GetPrimalSpaceInChilren(
    const std::filesystem::path& folder) const {
  PrimalSpaceStructure* component = nullptr;
  // GetChild also fills in the component through its second argument, which is why the pointer is
  // used only after this null test.
  if (UtilHierarchy::GetChild(gameObject(), component) == nullptr) return nullptr;
  const bool active = PrimalSpace && PrimalSpace->activeSelf();
  return std::make_shared<ZARARezaz::PrimalSpace>(active, folder, *component);
}

std::shared_ptr<ZARARezaz::MultiLayeredSpace> XRSpaceStructure::GetMultiLayeredSpaceInChilren(
    const std::filesystem::path& folder) const {
  MultiLayeredSpaceStructure* component = nullptr;
  Engine::GameObject* child = UtilHierarchy::GetChild(gameObject(), component);
  return ReadLayered(child, MultiLayeredSpace && MultiLayeredSpace->activeSelf(), folder);
}

std::shared_ptr<ZARARezaz::MultiLayeredSpace> XRSpaceStructure::GetMultiLayeredSpaceInChilren(
    const std::filesystem::path& folder, int index) const {
  MultiLayeredSpaceStructure* component = nullptr;
  Engine::GameObject* child = UtilHierarchy::GetChild(gameObject(), component);
  // The bounds are tested before the list is indexed, since operator[] does not check them. An
  // index outside the list counts as inactive.
  const bool inList = index >= 0 && index < static_cast<int>(MultiLayeredSpaces.size());
  const bool active = inList && MultiLayeredSpaces[index] && MultiLayeredSpaces[index]->activeSelf();
  return ReadLayered(child, active, folder);
}

void XRSpaceStructure::AddState(int layerIndex, Engine::GameObject* state) const {
  const Engine::GameObject* object = MultiLayeredSpace.get();
  if (const auto* layered = object ? object->GetComponent<MultiLayeredSpaceStructure>() : nullptr)
    layered->AddState(layerIndex, state);
}

void XRSpaceStructure::AddState(int layerIndex, Engine::GameObject* state, int index) const {
  // With two entries, indexes 0 and 1 are accepted; -1 and 2 return without adding anything.
  if (index < 0 || index >= static_cast<int>(MultiLayeredSpaces.size())) return;
  const Engine::GameObject* object = MultiLayeredSpaces[index].get();
  if (const auto* layered = object ? object->GetComponent<MultiLayeredSpaceStructure>() : nullptr)
    layered->AddState(layerIndex, state);
}

}  // namespace ZARARezaz
