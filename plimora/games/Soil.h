// Soil: one planting place of the farm, numbered by its place among the registry's children. Free, it
// shows its sign and offers planting through its collider; planted, both are off until the tree goes.
// Owned by its GameObject; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "plimora/games/MiboFarmTreeData.h"
#include "plimora/games/MiboFarmTreeType.h"

namespace Plimora {

class MiboFarmTree;

class Soil : public Engine::Behaviour {
 public:
  static constexpr const char* kTreeBlueprintFolder = "Blueprints/MiboTown/";

  Engine::Ref<Engine::GameObject> _sign;
  Engine::Ref<Engine::Collider> _collider;
  Engine::Ref<MiboFarmTree> tree;

  Soil() = default;
  Soil(const Soil& other);
  ~Soil() override;

  // The template of a tree kind: "Blueprints/MiboTown/Mibo<Kind>Tree".
  static std::string TreeBlueprintPath(MiboFarmTreeType type);

  // The owner plants a tree: one seed is spent and the host's guests are told. Refused as a guest and
  // on a soil that holds a tree.
  void PlantTree(MiboFarmTreeType type);
  void InitTree(std::int32_t id, MiboFarmTreeType type);
  // The guest's copy of the host's planting: no seed, nothing sent.
  void PlantTreeForGuest(std::int32_t id, MiboFarmTreeType type);
  // A tree of the save; nothing when the soil holds one.
  void LoadSavedTree(const MiboFarmTreeData& record, const std::string& lastSavedTime);
  void OnResetSoil();
  std::int32_t Index() const;

 private:
  MiboFarmTree* InstantiateTreeObject(MiboFarmTreeType type);
  void Occupy();
};

}  // namespace Plimora
