// XRSpaceStructure: the root component of a space built into the scene: its primal-space and
// multi-layered-space objects, the values stored with the space, and the deferred loads an anchoring
// host runs once the space is anchored. Reading back through it gives a fresh model of the space.
// Owned by its object; main thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace ZARARezaz {

struct Transform;
struct PrimalSpace;
struct MultiLayeredSpace;

class XRSpaceStructure : public Engine::Component {
 public:
  Engine::Ref<Engine::GameObject> PrimalSpace;
  Engine::Ref<Engine::GameObject> MultiLayeredSpace;
  std::vector<Engine::Ref<Engine::GameObject>> MultiLayeredSpaces;
  std::vector<std::function<void()>> OnAnchoredMethods;
  std::int32_t spaceVersion = 0;
  Engine::Vector3 playerPosition;
  float scaleFactor = 0;
  Engine::Vector3 apPosition;

  XRSpaceStructure() = default;
  XRSpaceStructure(const XRSpaceStructure&) = default;

  std::shared_ptr<Transform> GetTransform() const;
  std::shared_ptr<ZARARezaz::PrimalSpace> GetPrimalSpace(const std::filesystem::path& folder) const;
  std::shared_ptr<ZARARezaz::MultiLayeredSpace> GetMultiLayeredSpace(const std::filesystem::path& folder) const;
  std::vector<std::shared_ptr<ZARARezaz::MultiLayeredSpace>> GetMultiLayeredSpaces(
      const std::filesystem::path& folder) const;
  std::shared_ptr<ZARARezaz::PrimalSpace> GetPrimalSpaceInChilren(const std::filesystem::path& folder) const;
  std::shared_ptr<ZARARezaz::MultiLayeredSpace> GetMultiLayeredSpaceInChilren(const std::filesystem::path& folder) const;
  std::shared_ptr<ZARARezaz::MultiLayeredSpace> GetMultiLayeredSpaceInChilren(const std::filesystem::path& folder,
                                                                               int index) const;
  void AddState(int layerIndex, Engine::GameObject* state) const;
  void AddState(int layerIndex, Engine::GameObject* state, int index) const;
};

}  // namespace ZARARezaz
