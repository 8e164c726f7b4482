// HomeDoorCreateCommand and HomeStructureCreateCommand: the undo steps of a door theme on one door
// layer and of a wall or floor theme on one room. Each keeps a private copy of the models the theme
// replaced (now inactive); undoing destroys the theme's models and brings the replaced ones back.
// Execute does nothing: the editor has already applied the theme. Owned by the editor's undo
// history; main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/editing/ICommand.h"
#include "plimora/space/CellSpaceStructure.h"
#include "plimora/space/SpaceLayerStructure.h"

namespace Plimora {

class FurnitureEditor;

using ObjectList = std::vector<Engine::Ref<Engine::GameObject>>;

class HomeDoorCreateCommand : public ICommand {
 public:
  HomeDoorCreateCommand(ZARARezaz::SpaceLayerStructure* spaceStructure, ObjectList originDoors,
                        FurnitureEditor* furnitureEditor);

  void Execute() override {}
  void UnExecute() override;

 private:
  ObjectList _originDoors;
  Engine::Ref<ZARARezaz::SpaceLayerStructure> _spaceStructure;
  Engine::Ref<FurnitureEditor> _editor;
};

class HomeStructureCreateCommand : public ICommand {
 public:
  // Keyed by the group's place among the room's group components.
  HomeStructureCreateCommand(ZARARezaz::CellSpaceStructure* cellSpaceStructure,
                             std::map<std::int32_t, ObjectList> originDict, FurnitureEditor* furnitureEditor);

  void Execute() override {}
  void UnExecute() override;

 private:
  std::map<std::int32_t, ObjectList> _originDict;
  Engine::Ref<ZARARezaz::CellSpaceStructure> _cellSpaceStructure;
  Engine::Ref<FurnitureEditor> _editor;
};

}  // namespace Plimora
